#include "mypage/settings/application_setting.h"

#include "core/sound.h"
#include "core/stored_values.h"
#include "core/text.h"

namespace velmora {
namespace {

void OnCheck_BGMOff(bool off)
{
    if (off)
        MainSound::MainSound_Pause();
    else
        MainSound::MainSound_Play();
}

struct Preference {
    const char* toggle;
    StoredText value;
    /// Runs after the change is stored. Without it, the change counts from the next time the value is read.
    void (*apply)(bool on) = nullptr;
};

constexpr Preference preferences[] = {
    {"KatakanaToggle", CommonUtility::GetKatakanaHidden},
    {"BGMToggle", CommonUtility::GetBGMOff, OnCheck_BGMOff},
    {"BUTTONToggle", CommonUtility::GetBUTTONOff},
    {"QUIZToggle", CommonUtility::GetQUIZOff},
};

} // namespace

void application_setting::onStart()
{
    for (const Preference& preference : preferences) {
        auto& toggle = node(preference.toggle).get<Toggle>();
        toggle.setChecked(preference.value() == "Y");
        toggle.onChanged([&preference, &toggle](Node&) {
            preference.value.setter()(yesNo(toggle.isChecked()));
            if (preference.apply)
                preference.apply(toggle.isChecked());
        });
    }
}

} // namespace velmora
