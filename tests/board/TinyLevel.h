#pragma once
// A small level file for tests, element by element, so a test can change or drop any one of them.
#include <string>
#include <utility>
#include <vector>

namespace boardtest {

class TinyLevel {
public:
    // Two layers of a 2 x 4 grid: three face-up cards in layer 0, one gold card over them in layer 1;
    // a stock of 5, one left joker, and two designed deals.
    TinyLevel() {
        elements = {
            {"handCardCount", "5"},
            {"bossCardCount", "1"},
            {"isUseSave", "0"},
            {"targetScore", "1200"},
            {"targetCombo", "0"},
            {"kelpMax", "0"},
            {"mapSize", "2,2,4"},
            {"map", "1,0,1,0,\n 0,0,0,1,\n\n 0,3,0,0,\n 0,0,0,0"},
            {"cardPos", ""},
            {"cardAngle", ""},
            {"fixedCard", "4,5,6|3,5,7,2%Random"},
        };
    }

    TinyLevel& Set(const std::string& name, std::string text) {
        for (auto& [n, t] : elements)
            if (n == name) {
                t = std::move(text);
                return *this;
            }
        elements.emplace_back(name, std::move(text));
        return *this;
    }
    TinyLevel& Drop(const std::string& name) {
        std::erase_if(elements, [&](const auto& e) { return e.first == name; });
        return *this;
    }

    std::string Xml() const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelData>\n";
        for (const auto& [name, text] : elements) xml += "  <" + name + ">" + text + "</" + name + ">\n";
        return xml + "</LevelData>\n";
    }

private:
    std::vector<std::pair<std::string, std::string>> elements;
};

}  // namespace boardtest
