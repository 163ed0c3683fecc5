#pragma once
// A list of integers kept in the saved store under one key and written at every change, so a grant
// waiting in it survives the app being closed; the saved list is the only copy.
#include <string>
#include <vector>

class SavedIntList {
public:
    explicit SavedIntList(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    std::vector<int> values() const;
    int size() const { return static_cast<int>(values().size()); }
    bool empty() const { return values().empty(); }
    int operator[](int i) const { return values().at(static_cast<size_t>(i)); }
    void push_back(int value);
    void clear();
    // Every entry, oldest first, and the list emptied.
    std::vector<int> TakeAll();

private:
    void Write(const std::vector<int>& list) const;

    std::string key_;
};
