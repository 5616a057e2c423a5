/*
 * Walks the rows of the master tables and asks TableCheck::ExpectAsset for an asset behind each
 * name in them, given an asset kind and a folder. CheckAddresses runs three passes, for templates,
 * textures and sprites. The first two go through CheckNames, where a fixed folder goes with a
 * field; sprites take their folder from an atlas that the row or a related row names. The passes
 * keep no state and don't read each other's results.
 */
#include "content_compiler/tables/table_check.h"
#include "data/master/rows/all_rows.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

using namespace data;
using engine::Sprite;
using engine::Template;
using engine::Texture;

// Owner is deduced apart from Row because a pointer to an inherited field has the type of the base
// class that declares it. With Row in both places such a field would not compile.
template <class Row, class Owner>
void CheckNames(const TableCheck& check, std::string_view field, std::string Owner::*name, std::string_view kind,
                std::string_view folder) {
  for (const auto& row : check.Tables().Rows<Row>()) check.ExpectAsset(*row, field, kind, folder, (*row).*name);
}

void CheckTemplates(const TableCheck& check) {
  CheckNames<MasterHero>(check, "assetName", &MasterHero::assetName, Template::AssetKind, "Prefab/Hero/");
  // Allies are looked up in the heroes' folder; they have none of their own.
  CheckNames<MasterAlly>(check, "assetName", &MasterAlly::assetName, Template::AssetKind, "Prefab/Hero/");
  CheckNames<MasterMonster>(check, "assetName", &MasterMonster::assetName, Template::AssetKind, "Prefab/Monster/");
  CheckNames<MasterBullet>(check, "assetName", &MasterBullet::assetName, Template::AssetKind, "Prefab/Bullet/");
  CheckNames<MasterEffect>(check, "assetName", &MasterEffect::assetName, Template::AssetKind, "Prefab/Effect/");
  CheckNames<MasterSound>(check, "assetName", &MasterSound::assetName, Template::AssetKind, "Prefab/Sound/");
  // Despite their names, levelId and bgId are strings and hold asset names, not row ids.
  CheckNames<MasterField>(check, "levelId", &MasterField::levelId, Template::AssetKind, "Scenes/Level/");
  CheckNames<MasterField>(check, "bgId", &MasterField::bgId, Template::AssetKind, "Scenes/BG/");
}

void CheckPictures(const TableCheck& check) {
  CheckNames<MasterHero>(check, "illustFilePath", &MasterHero::illustFilePath, Texture::AssetKind, "Illust/");
  CheckNames<MasterStory>(check, "bgFileName", &MasterStory::bgFileName, Texture::AssetKind, "Story/");
}

void CheckSprites(const TableCheck& check) {
  const MasterTables& tables = check.Tables();
  // The atlas takes the place of the folder: atlas "A" and name "b" are passed on as "A/" and "b".
  const auto expect = [&check](const MasterDataModel& row, std::string_view field, const std::string& atlas,
                               const std::string& name) {
    check.ExpectAsset(row, field, Sprite::AssetKind, atlas + "/", name);
  };
  for (const auto& icon : tables.Rows<MasterIcon>()) {
    expect(*icon, "iconFileName", icon->atlasPath, icon->iconFileName);
    expect(*icon, "frameFileName", icon->atlasPath, icon->frameFileName);
    expect(*icon, "bgFileName", icon->atlasPath, icon->bgFileName);
  }
  for (const auto& equip : tables.Rows<MasterCollectiveEquip>()) {
    // The atlas comes from the piece's category. Without that row there is no folder to search, so
    // the piece is skipped here; CheckIds reports a category id above 0 that leads nowhere.
    const auto category = tables.Find<MasterCollectiveEquipCategory>(equip->masterCollectiveEquipCategoryId);
    if (category)
      expect(*equip, "atlasCollectiveEquipImageName", category->atlasName, equip->atlasCollectiveEquipImageName);
  }
  // imageName is a list here, so one row can ask for several sprites, and an empty list asks for
  // none.
  for (const auto& gacha : tables.Rows<MasterGacha>()) {
    for (const std::string& name : gacha->imageName) expect(*gacha, "imageName", gacha->atlasName, name);
  }
  for (const auto& product : tables.Rows<MasterShop>()) {
    expect(*product, "frameImagePath", product->atlasPath, product->frameImagePath);
    expect(*product, "productImagePath", product->atlasPath, product->productImagePath);
    expect(*product, "additiveProductImagePath", product->atlasPath, product->additiveProductImagePath);
    // The amount is drawn from the font atlas, unlike the three pictures before it.
    expect(*product, "amountImagePath", product->fontAtlasPath, product->amountImagePath);
  }
}

}  // namespace

void CheckAddresses(const TableCheck& check) {
  CheckTemplates(check);
  CheckPictures(check);
  CheckSprites(check);
}

}  // namespace content
