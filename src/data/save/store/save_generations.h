#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

/// The save files on disk. Each save is a generation: a numbered folder under "saves/" in the data folder that holds
/// the files and a manifest of their sizes and hashes. A generation is written whole beside the current one, each file
/// and the folder synced, switched in by renaming its folder and read back, so that a kill, a full disk or a power cut
/// leaves either the old generation or the new, never a mix. The generation before stays as the fallback for a damaged
/// file. The files of the older layout, loose in the data folder, are read as generation 0. Used by the save models'
/// loader.
///
/// Anything may have been left in "saves/" (a restored backup, a synced folder, a hand): a manifest is taken only
/// when it names the files given and no other, each file is read only as a regular file of a bounded size and never
/// through a link, and a number is never taken past the last one that a start reads.
class SaveGenerations {
 public:
  /// Bytes by file name.
  using Files = std::map<std::string, std::string, std::less<>>;

  struct Generation {
    /// 0 for the files of the older layout, which has no manifest.
    int number = 0;
    /// The files that match the manifest.
    Files files;
    /// The files that the manifest does not name or that do not match it, or "manifest" when there is none.
    std::vector<std::string> damaged;
    /// What is there of the damaged files, to be shown and never saved again.
    Files unchecked;

    /// Every one of the files is there as the manifest names it. Generation 0, which has no manifest, holds only the
    /// files that it holds.
    bool IsWhole() const { return damaged.empty(); }
  };

  static constexpr std::string_view FolderName = "saves";
  static constexpr std::string_view ManifestName = "manifest.sha256";
  /// How many generations that were set aside are kept, the newest.
  static constexpr std::size_t KeptAside = 3;

  /// `fileNames` are those that every generation holds, and that generation 0 may hold.
  SaveGenerations(std::filesystem::path dataFolder, std::vector<std::string> fileNames);

  /// Every generation that was switched in, newest first. When "saves/" is there but cannot be listed, only one that
  /// is damaged in "saves". No file larger than any save can be is read.
  std::vector<Generation> Read() const;
  /// The same one at a time, newest first, until `take` answers false, so that no more than one is held at once.
  void ReadEach(const std::function<bool(Generation)>& take) const;
  /// Whether a generation is on the disk once written, or may yet be lost to a power cut (never half of it: a torn
  /// generation fails its manifest and the one before is read).
  enum class Sync { Each, None };

  /// Writes the files as a generation numbered after every one on the disk and switches to it. A synced one is read
  /// back before anything older goes: then the others but `current` are removed. An unsynced one removes the others
  /// but `current` and `synced`, the newest that was synced. Either way a generation newer than `current` that is
  /// not kept, one that could not be read, is set aside instead. Answers the new generation's number. Throws
  /// `std::system_error` and leaves `current` as it was when it cannot.
  ///
  /// When no number is left after `current` (only a folder that the game did not write can have taken them), the
  /// save is synced and numbered from the bottom: once it is read back, `current` is renumbered below it as its
  /// fallback and every other generation goes, so that a start reads it next.
  int Write(const Files& files, int current, Sync sync, int synced) const;
  /// Moves a numbered generation that cannot be read out of the way, keeping it for whoever may rescue it, with the
  /// newest few of those set aside before it.
  void SetAside(int number) const;
  /// Sets aside what in "saves/" is named as a generation but cannot be one (a number past the last that a start
  /// reads, a file or a link under a generation's name), and removes all but the newest few of the generations set
  /// aside.
  void Tidy() const;

  /// Where a generation keeps a file.
  std::filesystem::path PathOf(int number, std::string_view fileName) const;

 private:
  std::filesystem::path Folder() const { return dataFolder / FolderName; }
  std::filesystem::path FolderOf(int number) const;
  /// The generations that were switched in, newest first.
  std::vector<int> Numbers() const;
  /// After every number in "saves/", of generations, drafts and those set aside, while there is room; after the
  /// generations' alone when there is not. None when there is no room after `current` either.
  std::optional<int> NextNumber(int current) const;
  /// The lowest number that nothing in "saves/" is named by.
  int FreeNumber(int after) const;
  Generation ReadGeneration(int number) const;
  void RemoveAllBut(std::initializer_list<int> kept, int current) const;
  void SetAsideNamed(const std::string& name) const;
  void PruneAside() const;

  std::filesystem::path dataFolder;
  std::vector<std::string> fileNames;
};

}  // namespace data
