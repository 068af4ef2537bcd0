#include "standins/host/Memory.h"

namespace zu::standins::host {
namespace {

template <class Block>
auto elementsOf(Block** array) {
    using Elements = std::span<std::remove_extent_t<decltype(Block::elements)>>;
    return array ? Elements((*array)->elements, (*array)->count) : Elements();
}

template <class Block>
Block** newArray(std::size_t count) {
    const auto array =
        static_cast<Block**>(newClearedHandle(offsetof(Block, elements) + count * sizeof(Block::elements[0])));
    (*array)->count = static_cast<std::int32_t>(count);
    return array;
}

void disposeIfAny(void* handle) {
    if (handle) DSDisposeHandle(handle);
}

} // namespace

std::string textOf(LStrHandle text) {
    return text ? std::string(reinterpret_cast<const char*>((*text)->bytes), (*text)->count) : "";
}

Texts textsOf(LStrArrayHandle array) {
    Texts texts;
    for (const LStrHandle text : elementsOf(array)) texts.push_back(textOf(text));
    return texts;
}

Pairs pairsOf(AttributePairArrayHandle array) {
    Pairs pairs;
    for (const auto& [name, value] : elementsOf(array)) pairs.emplace_back(textOf(name), textOf(value));
    return pairs;
}

Nodes nodesOf(NodeArrayHandle array) {
    Nodes nodes;
    for (const auto& [kind, name] : elementsOf(array)) nodes.emplace_back(kind, textOf(name));
    return nodes;
}

LStrHandle newString(std::string_view text) {
    const auto handle = static_cast<LStrHandle>(newClearedHandle(offsetof(LStr, bytes) + text.size()));
    (*handle)->count = static_cast<std::int32_t>(text.size());
    std::ranges::copy(text, std::span((*handle)->bytes, text.size()).begin());
    return handle;
}

LStrArrayHandle newStringArray(const Texts& texts) {
    const auto array = newArray<LStrArray>(texts.size());
    std::ranges::transform(texts, elementsOf(array).begin(), newString);
    return array;
}

AttributePairArrayHandle newPairArray(const Pairs& pairs) {
    const auto array = newArray<AttributePairArray>(pairs.size());
    std::ranges::transform(pairs, elementsOf(array).begin(), [](const auto& pair) {
        return AttributePair{newString(pair.first), newString(pair.second)};
    });
    return array;
}

NodeArrayHandle newNodeArray() {
    return newArray<NodeArray>(0);
}

void dispose(LStrHandle text) {
    disposeIfAny(text);
}

void dispose(LStrArrayHandle array) {
    for (const LStrHandle text : elementsOf(array)) dispose(text);
    disposeIfAny(array);
}

void dispose(AttributePairArrayHandle array) {
    for (const auto& [name, value] : elementsOf(array)) {
        dispose(name);
        dispose(value);
    }
    disposeIfAny(array);
}

void dispose(NodeArrayHandle array) {
    for (const NodeEntry& node : elementsOf(array)) dispose(node.name);
    disposeIfAny(array);
}

} // namespace zu::standins::host
