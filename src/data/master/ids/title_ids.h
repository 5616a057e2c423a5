#pragma once

/// The title's texts.
namespace data::TextId {

// Captions of the progress bar.
inline constexpr int CheckCatalog = 1602010;
inline constexpr int UpdateCatalog = 1602020;
inline constexpr int Download = 1602030;
inline constexpr int Load = 1602040;
inline constexpr int Cache = 1602050;

inline constexpr int DownloadDialogContent = 1602100;
inline constexpr int DownloadDialogTitle = 1602110;
inline constexpr int ComebackFieldDialogTitle = 1602200;
inline constexpr int ComebackFieldDialogContent = 1602210;
inline constexpr int ForceGoHomeTitle = 1602220;
inline constexpr int ForceGoHomeContent = 1602230;
inline constexpr int LoadFailedText = 815001;
inline constexpr int MigrationFailedTitle = 815002;
inline constexpr int MigrationFailedText = 815003;
inline constexpr int MigrationRefusedText = 815004;

// The data folder. The first four are read straight from the built-in texts, because they tell why the game cannot
// start at all; the damaged saves' dialog comes before any save is loaded, from the built-in texts too.
inline constexpr int StartFailedTitle = 815030;
inline constexpr int FolderInUseText = 815031;
inline constexpr int FolderReadOnlyText = 815032;
inline constexpr int DiskFullText = 815033;
inline constexpr int NotSavedTitle = 815034;
inline constexpr int NotSavedText = 815035;
inline constexpr int SavesDamagedText = 815036;
inline constexpr int SavesDamagedTitle = 815037;

}  // namespace data::TextId
