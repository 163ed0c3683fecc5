// Every sprite that stands for a thing gets a picture: every panel and screen the game has is opened
// (by kind and by name, as --open-panel does), and no sprite of the scene may fall through to the
// nameless placeholder unless it is one of the shapes that are meant to be plain, listed here by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/CardArt.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::SpriteLibrary;

// Plain shapes: frames, fills, bars, masks and glows, where a picture would add nothing a player needs
// to read; each is drawn as the placeholder in its own colour or as a palette shape of the picture
// table ("shape panel", "shape button", "shape row"). Add a name here only for such a shape.
const std::set<std::string> kPlainShapes = {
#include "tests/app/PlainShapes.inc"
};

void Collect(const engine::Transform& t, std::set<std::string>& names) {
    const engine::GameObject& object = *t.gameObject();
    if (const auto* image = object.GetComponent<engine::Image>(); image && !image->sprite().empty())
        names.insert(image->sprite());
    if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && !sprite->sprite().empty())
        names.insert(sprite->sprite());
    for (const engine::Transform* child : t.children()) Collect(*child, names);
}

class PicturesTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        CardArt::Register();
        Boot();
    }
    std::set<std::string> SceneSprites() {
        std::set<std::string> names;
        for (const engine::Transform* root : game->scene().roots()) Collect(*root, names);
        return names;
    }
};

TEST_F(PicturesTest, EverySpriteThatStandsForAThingHasAPicture) {
    std::set<std::string> names = SceneSprites();
    // Every panel of both frameworks, one after the other, each closed before the next.
    for (std::string_view name : kPanelTypeNames) {
        PanelManager::instance->EnterPanel(std::string(name));
        game->Frames(3, 0.05f);
        names.merge(SceneSprites());
        PanelManager::instance->ExitPanel();
        game->Frames(10, 0.05f);
    }
    for (int i = 0; i < kUIPanelTypeCount; ++i) {
        UIManager::Instance().OpenPanel(static_cast<UIPanelType>(i));
        game->Frames(3, 0.05f);
        names.merge(SceneSprites());
    }
    // The board in play.
    LevelDataManager::Instance().SetCurrentLevel(60);
    SceneMngr::Instance()->GotoSceneGame();
    game->Frames(60, 0.05f);
    names.merge(SceneSprites());

    SpriteLibrary& library = SpriteLibrary::Instance();
    auto isShape = [&library](const std::string& name) {
        const engine::PictureTable::Row* row = library.pictures().Find(name);
        return row && row->kind == engine::PictureTable::Row::Kind::Shape;
    };
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (!kPlainShapes.contains(name) &&
            (library.SourceOf(name) == SpriteLibrary::Source::Placeholder || isShape(name)))
            missing.push_back(name);
    std::string list;
    for (const std::string& name : missing) list += "  " + name + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " sprites that stand for a thing have no picture:\n" << list;
    // A plain shape that has a picture after all, or that no screen uses any more, leaves the list.
    for (const std::string& name : kPlainShapes) {
        EXPECT_TRUE(names.contains(name)) << name << " is listed as a plain shape but no screen uses it";
        EXPECT_TRUE(library.SourceOf(name) == SpriteLibrary::Source::Placeholder || isShape(name))
            << name << " is listed as a plain shape but has a picture";
    }
}

}  // namespace
