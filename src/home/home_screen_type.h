#pragma once

namespace home {

enum class HomeScreenType {
  None,
  /// The main screen.
  Common,
  /// The party formation.
  Ally,
  EditHeroBox,
  EditCollectiveEquip,
  CollectionList,
  Gacha,
  Shop,
  Mission,
  Option,
  Fusion,
  /// The gift box.
  MessageBox,
  RefineEquipmentList,
};

enum class FooterButtonType { Home, Edit, Equipment, Gacha, Shop };

}  // namespace home
