/*
 * Moves three profile values between the preference store and the "%"-separated start of a profile
 * text. Read and Store exchange them with the store, AppendText writes their text form, and
 * StorePieces puts an already split text straight into the store, returning the first error it
 * meets.
 */
#include "profile/ProfileHead.h"

#include "platform/prefs/PreferenceStore.h"
#include "profile/NumberText.h"
#include "profile/PrefKeys.h"

namespace gelbound {

namespace {

constexpr std::size_t kHeadPieces = 3;
constexpr std::size_t kBodyPiece = 3;

// Counts each earlier piece plus its "%": for "0", "000000", "25" and a body, index 3 gives 2 + 7
// + 3 = 12. The index may lie past the last piece.
std::size_t PieceStart(const std::vector<std::string>& pieces, std::size_t index) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index && i < pieces.size(); ++i) start += pieces[i].size() + 1;
  return start;
}

ProfileLoadError MissingPiece(const std::vector<std::string>& pieces, std::size_t index, const std::string& field) {
  return {field, PieceStart(pieces, index), "the text ends before this \"%\"-separated piece"};
}

ProfileLoadError NotWhole(const std::vector<std::string>& pieces, std::size_t index, const std::string& field) {
  return {field, PieceStart(pieces, index), "\"" + pieces[index] + "\" is not a whole number"};
}

}  // namespace

ProfileHead ProfileHead::Read(const PreferenceStore& store) {
  return {pref::NoAds.Get(store), pref::Unlock.Get(store), pref::Crystals.Get(store)};
}

void ProfileHead::Store(PreferenceStore& store) const {
  pref::NoAds.Set(store, NoAds);
  pref::Unlock.Set(store, Unlock);
  pref::Crystals.Set(store, Crystals);
}

// Each value is stored as soon as it is read, so an error at Crystals leaves NoAds and Unlock
// already replaced. Unlock is taken as it stands, with no check of its characters.
std::optional<ProfileLoadError> ProfileHead::StorePieces(const std::vector<std::string>& pieces,
                                                         PreferenceStore& store) {
  if (pieces.size() < 1) return MissingPiece(pieces, 0, pref::NoAds.name);
  const std::optional<int> noAds = NumberText::ReadInt(pieces[0]);
  if (!noAds) return NotWhole(pieces, 0, pref::NoAds.name);
  pref::NoAds.Set(store, *noAds);
  if (pieces.size() < 2) return MissingPiece(pieces, 1, pref::Unlock.name);
  pref::Unlock.Set(store, pieces[1]);
  if (pieces.size() < kHeadPieces) return MissingPiece(pieces, 2, pref::Crystals.name);
  const std::optional<int> crystals = NumberText::ReadInt(pieces[2]);
  if (!crystals) return NotWhole(pieces, 2, pref::Crystals.name);
  pref::Crystals.Set(store, *crystals);
  // "0%000000%25" has no body piece and is an error, though all three values are stored by now.
  if (pieces.size() <= kBodyPiece) return MissingPiece(pieces, kBodyPiece, "body");
  return std::nullopt;
}

std::size_t ProfileHead::TextLength(const std::vector<std::string>& pieces) { return PieceStart(pieces, kHeadPieces); }

// The closing "%" lets the body follow directly.
void ProfileHead::AppendText(std::string& out) const {
  NumberText::AppendInt(out, NoAds);
  out += '%';
  out += Unlock;
  out += '%';
  NumberText::AppendInt(out, Crystals);
  out += '%';
}

std::string ProfileHead::Text() const {
  std::string out;
  AppendText(out);
  return out;
}

}  // namespace gelbound
