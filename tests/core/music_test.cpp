/*
 * Checks that the music plays on through scene changes with one MainSound node and one sound
 * event, and that after a pause it starts again only when its setting allows.
 */
#include "core/sound.h"
#include "core/stored_values.h"
#include "engine/viewport.h"
#include "support/app_test.h"

using namespace velmora;

using Music = test::AppTest;

TEST_F(Music, PlaysOnThroughSceneChangesAndObeysItsSetting)
{
    signIn();
    enter("3_ranking");
    enter("5_main");
    EXPECT_EQ(driver().engine().viewport().canvas().findAll("MainSound").size(), 1);
    EXPECT_EQ(events("sound").size(), 1);

    MainSound::MainSound_Pause();
    CommonUtility::SetBGMOff("Y");
    enter("5_main");
    EXPECT_EQ(events("sound").size(), 0);

    CommonUtility::SetBGMOff("N");
    enter("5_main");
    EXPECT_EQ(events("sound").size(), 1);
}
