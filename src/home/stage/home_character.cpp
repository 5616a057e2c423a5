/*
 * Loads a hero's or ally's body, keeps it unseen while it settles, and then plays motions on it.
 * Init drives the load as a routine: the asset arrives, the body is hung below the parent with its
 * renderers off, the model is mounted, and a countdown runs before anything is drawn. Motions
 * depend on the mounted model, and visibility on the renderers collected when the body arrived.
 * The asset handle is held until the character is destroyed.
 */
#include "home/stage/home_character.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "engine/core/pending.h"
#include "engine/render/renderer.h"
#include "field/run/bodies/models/humanoid_model.h"
#include "frame/resources/resource_loader.h"

namespace home {
namespace {

constexpr float BlendTime = CharacterModel::DefaultBlendTime;

}  // namespace

// Finishing does not mean that a body was found: when the asset is missing, InitInternal returns
// early, and the flag and the callback follow all the same. Callers that need the body check
// Model().
Routine HomeCharacter::Init(int masterId, Ref<Node> parent, engine::Action<> onLoadFinished) {
  characterId = masterId;
  co_await InitInternal(parent);
  isInitialized = true;
  onLoadFinished();
}

Routine HomeHero::InitInternal(Ref<Node> parent) {
  const Pending<> loaded;
  // Works from the handle it is given, since the member is assigned only after Load has returned.
  const auto onLoaded = [this, parent, loaded](const ResourceHandlePtr& handle) {
    if (const Ref<Node> body = handle->Asset<Node>()) TakeBody(*body, parent);
    loaded();
  };
  characterAssetHandle = ResourceLoader::Instance()->Load<Node>(CharacterModel::GetHeroAssetPath(GetHeroAssetName()),
                                                                Bind(onLoaded), ResourceManagedLevel::InHome);
  co_await loaded;
  const Ref<Node> body = characterAssetHandle ? characterAssetHandle->Asset<Node>() : nullptr;
  if (!body) co_return;

  characterModel = HumanoidModel::Mount(parent, body);
  // Counts down by frame time: from 0.45 with frames of 0.1 seconds it takes five frames and ends
  // at about -0.05. Show relies on the value having reached zero or less.
  for (waitTime = SettleSeconds; waitTime > 0; waitTime -= Time::Delta()) co_await NextFrame();
  ShowIMM();
}

void HomeHero::TakeBody(Node& body, Ref<Node> parent) {
  body.SetParent(parent, Keep::Local);
  // Collected before Hide below, which goes through this list and would otherwise switch nothing
  // off.
  meshRenderers = body.GetComponentsInChildren<Renderer>(Inactive::Include);
  for (const auto& part : body.Children()) {
    if (std::ranges::count(InvisiblePartNames, part->Name()) > 0) part->SetActive(false);
  }
  Hide();
}

std::string HomeHero::GetHeroAssetName() const { return MasterLoader::RequireHero(MasterId())->assetName; }

std::string HomeAlly::GetHeroAssetName() const { return MasterLoader::RequireAlly(MasterId())->assetName; }

void HomeHero::Action(HomeMotion motion) { Play(motion, nullptr); }

void HomeHero::OneActionAfterIdle(HomeMotion motion, engine::Action<> callBack) {
  // Idle starts before the callback, so a motion that the callback starts comes after it and is
  // not replaced by idling. The model is tested again because it may have been released while the
  // motion ran.
  Play(motion, Bind([this, callBack] {
         if (characterModel) characterModel->Idle(BlendTime, nullptr);
         callBack();
       }));
}

void HomeHero::Play(HomeMotion motion, engine::Action<> onComplete) {
  if (!characterModel) return;
  const auto attack = [&](CharacterModelAttackMotion number) {
    characterModel->Attack(static_cast<int>(number), BlendTime, onComplete);
  };
  switch (motion) {
    case HomeMotion::Attack1: return attack(CharacterModelAttackMotion::Attack01);
    case HomeMotion::Attack2: return attack(CharacterModelAttackMotion::Attack02);
    case HomeMotion::Run: return characterModel->Run(BlendTime, onComplete);
    case HomeMotion::Die: return characterModel->Die(BlendTime, onComplete);
    case HomeMotion::Appeal: return characterModel->Appeal(BlendTime, onComplete);
  }
}

void HomeHero::Hide() { SetRenderersEnabled(false); }

void HomeHero::Show() {
  if (waitTime <= 0) ShowIMM();
}

void HomeHero::ShowIMM() { SetRenderersEnabled(true); }

// Only drawing is switched. The node stays active, so the model can settle into its motion while
// unseen.
void HomeHero::SetRenderersEnabled(bool isEnabled) {
  for (const auto& renderer : meshRenderers) {
    if (renderer) renderer->SetEnabled(isEnabled);
  }
}

void HomeHero::HideWithDeactive() {
  Hide();
  GetNode().SetActive(false);
}

void HomeHero::ShowWithActive() {
  GetNode().SetActive(true);
  Show();
}

void HomeHero::Destroy() {
  // WhenDestroyed releases the asset too; whichever comes second finds the handle already cleared
  // and unloads nothing.
  DestroyCharacterAsset();
  GetNode().Destroy();
}

void HomeHero::DestroyCharacterAsset() {
  characterModel = nullptr;
  const auto loader = ResourceLoader::Instance();
  if (loader && characterAssetHandle) loader->Unload(std::exchange(characterAssetHandle, nullptr));
}

}  // namespace home
