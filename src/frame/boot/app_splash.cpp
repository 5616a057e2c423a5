/*
 * Creates the splash from its prefab with the logo hidden, then shows and fades it once `Play` is
 * called. The countdown ends by running the callback and destroying the node.
 */
#include "frame/boot/app_splash.h"

#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace frame {

REGISTER_COMPONENT(AppSplash)

Ref<AppSplash> AppSplash::Create() {
  const auto splash = Assets::Get<Template>("Prefab/Splash")->Instantiate()->GetComponent<AppSplash>();
  splash->Init();
  return splash;
}

void AppSplash::Init() {
  logo->SetAlpha(0);
  isPlay = false;
}

void AppSplash::Play(Action<> onFinished) {
  onFinishedFunc = std::move(onFinished);
  logo->SetAlpha(1);
  isPlay = true;
  remainingTime = Duration;
}

void AppSplash::EachFrame() {
  if (!isPlay) return;
  if (remainingTime <= 0) {
    isPlay = false;
    onFinishedFunc.Take()();
    return GetNode().Destroy();
  }
  remainingTime -= Time::Delta();
  // Full until 0.8 s remain, half at 0.55 s, and gone from 0.3 s on.
  logo->SetAlpha(Clamp01((remainingTime - WaitFinishTime) / FadeOutTime));
}

}  // namespace frame
