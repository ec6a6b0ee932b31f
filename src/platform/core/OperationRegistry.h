#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/Component.h"

namespace gelbound {

class GameObject;
class Scene;

using OperationArg = std::variant<int, float, bool, std::string>;
enum class ArgKind { Int, Float, Bool, String };

// "ItemsControll.Buy(4)": a class, an operation and literal arguments.
// Literals: whole numbers, decimal numbers (with "."), true/false, and
// strings in double quotes (\" and \\ escape) or bare words.
struct OperationCall {
  std::string className;
  std::string operation;
  std::vector<OperationArg> args;

  static std::optional<OperationCall> Parse(std::string_view label, std::string* error);
};

// Every component class lists its public operations here, by name, so that
// buttons, sliders, scripts and the console can name one call in text.
class OperationRegistry {
 public:
  using Invoker = std::function<void(Component&, const std::vector<OperationArg>&)>;

  struct Overload {
    std::vector<ArgKind> params;
    Invoker invoke;
  };

  template <class T>
  class ClassOps {
   public:
    ClassOps(OperationRegistry& registry, std::string name) : registry_(registry), name_(std::move(name)) {}

    template <class... Args>
    ClassOps& Op(const std::string& operation, void (T::*method)(Args...)) {
      registry_.AddOverload(name_, operation, {KindOf<std::decay_t<Args>>()...},
                            [method](Component& c, const std::vector<OperationArg>& args) {
                              CallWith(static_cast<T&>(c), method, args, std::index_sequence_for<Args...>{});
                            });
      return *this;
    }

   private:
    template <class A>
    static constexpr ArgKind KindOf() {
      if constexpr (std::is_same_v<A, int>)
        return ArgKind::Int;
      else if constexpr (std::is_same_v<A, float>)
        return ArgKind::Float;
      else if constexpr (std::is_same_v<A, bool>)
        return ArgKind::Bool;
      else {
        static_assert(std::is_same_v<A, std::string>, "operations take int, float, bool or std::string");
        return ArgKind::String;
      }
    }
    template <class A>
    static A Take(const OperationArg& arg) {
      if constexpr (std::is_same_v<A, float>) {
        if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
      }
      return std::get<A>(arg);
    }
    template <class... Args, std::size_t... I>
    static void CallWith(T& target, void (T::*method)(Args...), const std::vector<OperationArg>& args,
                         std::index_sequence<I...>) {
      (target.*method)(Take<std::decay_t<Args>>(args[I])...);
    }

    OperationRegistry& registry_;
    std::string name_;
  };

  // Registers class T under `name` (as the game spells it) and returns a
  // builder for its operations: registry.Class<Shop>("Shop").Op("Buy", &Shop::Buy).
  // Naming T again adds operations; a name taken by another class stops the
  // program, as its operations would be run on the wrong type.
  template <class T>
  ClassOps<T> Class(const std::string& name) {
    AddClass(name, typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    return ClassOps<T>(*this, name);
  }

  bool HasClass(std::string_view name) const;
  // The overload `call` names, or null with the reason in `error`.
  const Overload* Resolve(const OperationCall& call, std::string* error) const;
  // The component `call` runs on: the first of its class on `target` when
  // given, else the first in the scene, shown or not.
  Component* FindTarget(const OperationCall& call, Scene& scene, GameObject* target) const;
  // Resolves and runs `call`. "GameObject.SetActive(bool)" shows or hides
  // `target` itself. False, with the reason, when nothing could run.
  bool Invoke(const OperationCall& call, Scene& scene, GameObject* target, std::string* error) const;
  // Checks a call's class, operation and arguments without running it.
  bool Validate(const OperationCall& call, std::string* error) const;

 private:
  struct ClassEntry {
    std::optional<std::type_index> type;
    std::function<bool(Component&)> isInstance;
    std::map<std::string, std::vector<Overload>, std::less<>> operations;
  };

  void AddClass(const std::string& name, std::type_index type, std::function<bool(Component&)> isInstance);
  void AddOverload(const std::string& className, const std::string& operation, std::vector<ArgKind> params,
                   Invoker invoke);

  std::map<std::string, ClassEntry, std::less<>> classes_;
};

// A control's bound call: a label, and optionally the object it acts on.
struct Binding {
  std::string label;
  ObjectRef target;
};

}  // namespace gelbound
