/*
 * Runs the tests within one Qt application, choosing no display before creating it.
 */
#include "drive/driver.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    velmora::drive::useNoDisplay();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
