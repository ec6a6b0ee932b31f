/*
 * Maps the two status enums to short English texts; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "platform/sdk/gameservices/GameServices.h"

namespace gelbound {

std::string_view ToString(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "success";
    case SignInStatus::NetworkError: return "network error";
    case SignInStatus::InternalError: return "internal error";
    case SignInStatus::DeveloperError: return "developer error";
  }
  return "?";
}

std::string_view ToString(RequestStatus status) {
  switch (status) {
    case RequestStatus::Success: return "success";
    case RequestStatus::TimeOut: return "time-out";
    case RequestStatus::InternalError: return "internal error";
    case RequestStatus::AuthenticationError: return "authentication error";
    case RequestStatus::BadInput: return "bad input";
    case RequestStatus::CorruptData: return "corrupt data";
  }
  // Reached only by a value outside the enumerators above. With no default label, compilers can
  // warn about an unhandled new status.
  return "?";
}

}  // namespace gelbound
