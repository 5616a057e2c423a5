/*
 * Checks the singleton, the component pool and the state machine on live nodes, running frames
 * between the steps because Destroy and a change of state take effect at a later update, not at
 * the call.
 */
#include "frame/core/pool.h"
#include "frame/core/singleton_behaviour.h"
#include "frame/core/state_machine_base.h"
#include "support/engine_test.h"

namespace frame {
namespace {

using FrameBases = test::EngineTest;

struct Manager : SingletonBehaviour<Manager> {};

TEST_F(FrameBases, ASecondManagerDestroysItsNodeAndLeavesTheFirst) {
  const auto first = Node::Create("First")->AddComponent<Manager>();
  const auto secondNode = Node::Create("Second");
  secondNode->AddComponent<Manager>();
  RunFrames();
  EXPECT_FALSE(secondNode);
  EXPECT_EQ(Manager::Instance(), first);
  first->GetNode().DestroyImmediate();
  EXPECT_FALSE(Manager::ExistsInstance());
}

struct Coin : Component {};

TEST_F(FrameBases, AComponentPoolHandsOutTheOldestAndKeepsEachOnce) {
  const auto pool = Node::Create("Pool")->AddComponent<ComponentPool<Coin>>();
  const auto a = Node::Create("A")->AddComponent<Coin>();
  const auto b = Node::Create("B")->AddComponent<Coin>();
  // The first coin is put in twice but must be held once. Released again, it outlives the pool,
  // while the other coin is still held and is destroyed with it.
  for (const auto& coin : {a, b, a}) pool->Retain(coin);
  EXPECT_EQ(a->GetNode().Path(), "Pool/A");
  EXPECT_EQ(pool->Release(), a);
  pool->Destroy();
  RunFrames();
  EXPECT_TRUE(a && !b);
  EXPECT_FALSE(pool->Release());
}

enum class Light { Red, Green };

struct Signal : StateMachineBase<Light> {
  void Init() override {
    for (const auto& [light, name] : {std::pair(Light::Red, 'r'), std::pair(Light::Green, 'g')}) {
      Add(
          light, [this, name = name] { return Shine(name); }, [this] { story += '<'; }, [this] { story += '>'; });
    }
  }

  // Never ends by itself; the machine has to drop the routine when the state changes or is
  // cleared.
  Routine Shine(char name) {
    for (;; co_await NextFrame()) story += name;
  }

  std::string story;
};

TEST_F(FrameBases, AStateMachineSwitchesAtTheUpdateToTheLastStateAsked) {
  const auto signal = Node::Create("Signal")->AddComponent<Signal>();
  signal->Init();
  signal->Play(Light::Red);
  signal->ChangeState(Light::Green);
  signal->ChangeState(Light::Red);
  RunFrames();
  signal->ChangeState(Light::Green);
  // Red was asked for last while red was on, so no '>' appears, and the later request for green
  // has not taken effect yet. Clear then ends green without its '>'.
  EXPECT_EQ(signal->story, "<rr");
  RunFrames();
  signal->Clear();
  RunFrames();
  EXPECT_EQ(signal->story, "<rr><g");
}

}  // namespace
}  // namespace frame
