#include "platform/qtoptserver/ForeignWindowTree.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t wmStateAtom(xcb_connection_t* connection) {
    static constexpr char kName[] = "WM_STATE";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(kName), kName), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

bool hasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr);
    const bool present = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return present;
}

} // namespace

std::vector<std::uint32_t> ForeignWindowTree::ancestors(xcb_connection_t* connection,
                                                        std::uint32_t window) {
    std::vector<std::uint32_t> chain;
    // A tree deeper than this is a loop no server makes; the bound keeps a broken answer finite.
    constexpr std::size_t kDeepest = 64;
    while (window != XCB_NONE && chain.size() < kDeepest) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            break;
        chain.push_back(window);
        window = tree->parent != tree->root ? tree->parent : XCB_NONE;
        std::free(tree);
    }
    return chain;
}

std::uint32_t ForeignWindowTree::topLevel(xcb_connection_t* connection, std::uint32_t window) {
    const std::vector<std::uint32_t> chain = ancestors(connection, window);
    if (chain.empty())
        return XCB_NONE;
    if (const xcb_atom_t managed = wmStateAtom(connection); managed != XCB_ATOM_NONE)
        for (std::uint32_t up : chain)
            if (hasProperty(connection, up, managed))
                return up;
    return chain.back();
}
