#pragma once

#include "engine/display/Node.h"

#include <string_view>
#include <vector>

namespace engine {

class Clip;
class TextField;
using ContainerPtr = std::shared_ptr<Container>;

// A node that holds others, the first at the bottom.
class Container : public Node {
public:
    static ContainerPtr create(std::string name = {});
    Container() = default;
    ~Container() override;

    const std::vector<NodePtr>& children() const { return _children; }
    // These take the child from the parent that it had, which may be this one.
    void add(const NodePtr& child) { insert(child, _children.size()); }
    void insert(const NodePtr& child, std::size_t index);
    // Does nothing with a node that is not its child.
    void remove(Node& child);
    void removeAll();
    // Whether `node` is this one or lies anywhere inside it.
    bool contains(const Node& node) const;

    // Children by instance name; "board_mc/word_mc" reaches down. `find` answers null for a name
    // that is not there, and the others throw an error that names it.
    Node* find(std::string_view path) const;
    Node& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;

    // False makes the container take, as a whole, the input that would reach its children.
    bool childrenTouchable() const { return _childrenTouchable; }
    void setChildrenTouchable(bool touchable) { _childrenTouchable = touchable; }
    // Switches input for itself and its children together.
    void setInputEnabled(bool enabled);

    // How an error message names it.
    virtual std::string description() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

protected:
    void removed() override;

private:
    std::vector<NodePtr> _children;
    bool _childrenTouchable = true;
};

} // namespace engine
