/*
 * Makes the settings layer through init and hands it over autoreleased.
 */
#include "Classes/screens/SettingScene.h"

#include "engine/base/Autoreleased.h"

SettingScene* SettingScene::create() {
    return engine::autoreleased(new SettingScene(), &SettingScene::init);
}
