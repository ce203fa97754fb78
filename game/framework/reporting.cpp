/*
 * Forwards reporting calls through Bridge to static methods of two platform classes. One component
 * starts the analytics class with the build's id, channel and tag, and can send it a fixed
 * profile; the other passes a tracking number to the activity class. Both keep a static reference
 * to one instance, but only the analytics start depends on it.
 */
#include "game/framework/reporting.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/framework/platform_calls.h"
#include "game/framework/startup.h"

namespace stagor {

namespace {
constexpr const char* kSampleProfileId = "user01";
constexpr const char* kSampleInvitation = "123456";
// The sample profile: name, account type, gender, age and ten properties.
constexpr const char* kSampleProfile =
    R"({"name": "name01", "type": 6, "gender": "male", "age": 18, "property1": "property1", "property2": 2,)"
    R"( "property3": 3.14, "property4": "property4", "property5": "property5", "property6": 0.618,)"
    R"( "property7": "property7", "property8": "property8", "property9": 9.8, "property10": "property10"})";
}  // namespace

void TalkingDateMangger::Describe(Type<TalkingDateMangger>& type) {
  type.Method("ZhuChe", &TalkingDateMangger::ZhuChe).Method("Login", &TalkingDateMangger::Login);
}

void TalkingDateMangger::OnCreate() { StartUp::KeepFirst(ins, this); }

void TalkingDateMangger::OnStart() {
  // A copy that is not the registered instance stops here, so a second one in a later scene does
  // not start the service again.
  if (ins.Get() != this) return;
  Bridge::CallStatic(PlatformClasses::kAnalytics, "Start", {AppId, std::string(kChannel), std::string(kTag)});
}

// The order is id, profile, invitation. The invitation comes last, so leaving it out only shortens
// the list.
void TalkingDateMangger::Report(const std::string& method, bool withInvitation) {
  BridgeArgs args = {std::string(kSampleProfileId), std::string(kSampleProfile)};
  if (withInvitation) args.emplace_back(std::string(kSampleInvitation));
  Bridge::CallStatic(PlatformClasses::kAnalytics, method, args);
}

void TalkingDateMangger::ZhuChe() { Report("Register", true); }
void TalkingDateMangger::Login() { Report("Login", false); }

void MaiDian::Describe(Type<MaiDian>& type) { type.Method("MaiDianInit", &MaiDian::MaiDianInit); }

void MaiDian::OnCreate() {
  // A later copy takes the reference over only once the earlier holder is gone.
  if (!Alive(instance)) instance = this;
  // Every copy stays: the tracking object of each scene that brings one survives the changes.
  World::KeepAcrossLoads(GetTransform().Root().Owner());
}

void MaiDian::MaiDianInit(int Num) {
  Bridge::CallStatic(PlatformClasses::kActivity, "MaiDian", {int64_t(Num)});
}

}  // namespace stagor
