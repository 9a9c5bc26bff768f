/*
 * Walks the scene's visible nodes in drawing order and gathers their labels' texts. The whole walk
 * shares one vector, so a picture that covers the screen can drop what every earlier node put
 * there.
 */
#include "host/web/ScreenText.h"

#include "Classes/app/DesignSize.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// A picture at full opacity over the whole design screen.
bool coversScreen(const engine::Node& node) {
    // A sprite without a picture, or with any transparency, does not count as hiding what lies
    // beneath.
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite || !sprite->getTexture() || sprite->getOpacity() != 255)
        return false;
    const engine::Size& size = node.getContentSize();
    const engine::Rect onScreen =
        node.nodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
    return onScreen.getMinX() <= 0 && onScreen.getMinY() <= 0 &&
           onScreen.getMaxX() >= kDesignSize.width && onScreen.getMaxY() >= kDesignSize.height;
}

// In drawing order: the children below the node, the node, the children above it.
void collect(const engine::Node& node, std::vector<std::string>& texts) {
    // Skips the whole subtree, even children that are themselves visible.
    if (!node.isVisible())
        return;
    const std::vector<engine::Node*>& children = node.getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z-order, as it stops at the first that is not
    // negative: with orders -1, 0 and 2, one child comes before the node and two after.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        collect(*children[i], texts);
    if (coversScreen(node))
        texts.clear();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node);
        label && !label->displayedText().empty())
        texts.push_back(label->displayedText());
    for (; i < children.size(); ++i)
        collect(*children[i], texts);
}

} // namespace

std::vector<std::string> screenText(const engine::Scene& scene) {
    std::vector<std::string> texts;
    collect(scene, texts);
    return texts;
}
