#pragma once

#include <array>
#include <string>

#include "frame/resources/resource_handle.h"

namespace engine {
class Renderer;
}
namespace field {
class CharacterModel;
}

namespace home {

enum class HomeMotion { Attack1, Attack2, Run, Die, Appeal };

/// A hero or an ally as a 3-D model at home, on a node of its own. The panel that shows it makes and destroys it.
class HomeCharacter : public Component {
 public:
  /// Loads the body of that hero or ally below `parent`. It stays unseen until it has settled into its idle motion,
  /// and the routine ends only then.
  Routine Init(int masterId, Ref<Node> parent, engine::Action<> onLoadFinished = nullptr);
  bool IsInitialized() const { return isInitialized; }
  int MasterId() const { return characterId; }

  virtual void Action(HomeMotion motion) = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void HideWithDeactive() = 0;
  virtual void ShowWithActive() = 0;
  /// Releases the body, and destroys the node.
  virtual void Destroy() = 0;

 protected:
  virtual Routine InitInternal(Ref<Node> parent) = 0;

 private:
  int characterId = 0;
  bool isInitialized = false;
};

class HomeHero : public HomeCharacter {
 public:
  /// None until the body has loaded.
  Ref<CharacterModel> Model() const { return characterModel; }

  void Action(HomeMotion motion) override;
  /// Plays the motion once and goes back to idling. Without a model it does nothing, and does not call back.
  void OneActionAfterIdle(HomeMotion motion, engine::Action<> callBack);
  void Hide() override;
  /// Does nothing while the body is settling.
  void Show() override;
  void ShowIMM();
  void HideWithDeactive() override;
  void ShowWithActive() override;
  void Destroy() override;
  void DestroyCharacterAsset();

 protected:
  virtual std::string GetHeroAssetName() const;

 private:
  static constexpr std::array<std::string_view, 2> InvisiblePartNames{"DollA", "DollB"};
  static constexpr float SettleSeconds = 0.45f;

  Routine InitInternal(Ref<Node> parent) override;
  void WhenDestroyed() override { DestroyCharacterAsset(); }
  void TakeBody(Node& body, Ref<Node> parent);
  void SetRenderersEnabled(bool isEnabled);
  void Play(HomeMotion motion, engine::Action<> onComplete);

  Ref<CharacterModel> characterModel;
  ResourceHandlePtr characterAssetHandle;
  std::vector<Ref<Renderer>> meshRenderers;
  float waitTime = 0;
};

class HomeAlly final : public HomeHero {
 private:
  std::string GetHeroAssetName() const override;
};

}  // namespace home
