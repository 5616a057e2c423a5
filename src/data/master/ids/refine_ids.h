#pragma once

/// The screens that refine equipment.
namespace data::TextId {

inline constexpr int MasterTextIdLvMaxParamText = 1707040;

}  // namespace data::TextId
