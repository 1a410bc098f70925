/*
 * Connects four toggles to settings stored on the device. They are set from storage at the start,
 * and each change is stored at once, with no separate save.
 */
#include "mypage/settings/application_setting.h"

#include "core/sound.h"
#include "core/stored_values.h"
#include "core/text.h"

namespace velmora {

using namespace CommonUtility;

namespace {

bool isOn(Node& toggle)
{
    return toggle.get<Toggle>().isChecked();
}

} // namespace

void application_setting::onCreate()
{
    SubPanel::onCreate();
    EXPOSE(OnCheck_KatakanaHidden);
    EXPOSE(OnCheck_BGMOff);
    EXPOSE(OnCheck_BUTTONOff);
    EXPOSE(OnCheck_QUIZOff);
}

void application_setting::onStart()
{
    // Checked means hidden or off: a stored "Y" for the music ticks the toggle and stands for
    // silence.
    node("KatakanaToggle").get<Toggle>().setChecked(GetKatakanaHidden() == "Y");
    node("BGMToggle").get<Toggle>().setChecked(GetBGMOff() == "Y");
    node("BUTTONToggle").get<Toggle>().setChecked(GetBUTTONOff() == "Y");
    node("QUIZToggle").get<Toggle>().setChecked(GetQUIZOff() == "Y");
}

void application_setting::OnCheck_KatakanaHidden(Node& toggle)
{
    SetKatakanaHidden(yesNo(isOn(toggle)));
}

void application_setting::OnCheck_BGMOff(Node& toggle)
{
    SetBGMOff(yesNo(isOn(toggle)));
    // The one toggle here that also acts at once: ticking it pauses the music, clearing it plays
    // the music again.
    if (isOn(toggle))
        MainSound::MainSound_Pause();
    else
        MainSound::MainSound_Play();
}

void application_setting::OnCheck_BUTTONOff(Node& toggle)
{
    SetBUTTONOff(yesNo(isOn(toggle)));
}

void application_setting::OnCheck_QUIZOff(Node& toggle)
{
    SetQUIZOff(yesNo(isOn(toggle)));
}

} // namespace velmora
