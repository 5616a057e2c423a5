/*
 * Clones a hidden text for each message, then moves, fades and finally destroys the clones once a
 * frame. The newest message stands lowest and pushes the older ones up as it slides in.
 */
#include "frame/widgets/game_toast.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"

namespace frame {

REGISTER_COMPONENT(GameToast)

namespace {

Ref<GameToast> instance;

}  // namespace

void GameToast::CreateInstance() {
  if (instance) return;
  const Container& debug = UIManager::Instance()->DebugContainer();
  instance = UIManager::Instance()->CreateUIWidget<GameToast>("Debug/GameToast", debug);
  instance->GetNode().SetParent(debug.EveryUpdatePanel(), Keep::Local);
  instance->GetNode().ResetLocalPose();
  instance->messageTextHeight = instance->originMessage->GetRect().Size().y;
}

Ref<GameToast> GameToast::Instance() { return instance; }

void GameToast::ShowMessage(std::string_view message, Color color) {
  const Ref<Text> text = Clone(originMessage, beginPoint->GetNode());
  text->GetNode().ResetLocalPose();
  // Stays hidden until `EachFrame` has given it a place and an alpha; otherwise it could show at
  // full strength in the wrong spot.
  text->GetNode().SetActive(false);
  text->SetText(message);
  text->SetColor(color);
  RectTransform& rect = text->GetRect();
  rect.SetAnchors({0, rect.AnchorMin().y}, {1, rect.AnchorMax().y});
  rect.SetOffsets({0, rect.OffsetMin().y}, {0, rect.OffsetMax().y});
  messages.push_back({text});
}

void GameToast::EachFrame() {
  if (messages.empty()) return;
  // The frame's time is added here because the loop below has not yet aged the newest message. At
  // an age of 0.25 s `slide` is 0.5, so the stack starts a quarter of a text height below its
  // resting place.
  const float slide = 1 - Clamp01((messages.back().elapsedTime + Time::Delta()) / FadeInDuration);
  Vector2 place = beginPoint->AnchoredPosition() - Vector2{0, slide * slide * messageTextHeight};
  for (auto toast = messages.rbegin(); toast != messages.rend(); ++toast, place.y += messageTextHeight) {
    const float age = toast->elapsedTime += Time::Delta();
    toast->message->GetNode().SetActive(true);
    toast->message->GetRect().SetAnchoredPosition(place);
    // The lower of the two ramps wins: at 0.25 s and again at 1.75 s the alpha is 0.5.
    toast->message->SetAlpha(Clamp01(std::min(age / FadeInDuration, (TotalDuration - age) / FadeOutDuration)));
    if (age >= TotalDuration) toast->message->GetNode().Destroy();
  }
  // The same limit as for destroying the node, so no entry outlives its text.
  std::erase_if(messages, [](const ToastMessage& toast) { return toast.elapsedTime >= TotalDuration; });
}

}  // namespace frame
