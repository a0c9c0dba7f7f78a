// TestGroupCollection.cpp - a group collection whose hooks answer as a test scripts them.
#include <zrparameter/testing/TestGroupCollection.h>

namespace ZrTest {

TestGroupCollection::TestGroupCollection(std::vector<std::string>* log) : mpLog(log) {}

Zrk::ErrorStatus TestGroupCollection::getGroupNameIndex(const ZrString& name, short& index) const {
    ZrArray<ZrString> groups;
    getParameterGroups(groups);
    index = static_cast<short>(groups.find(name));
    return index < 0 ? Zrk::statusInvalidInput : Zrk::statusOk;
}

Zrk::ErrorStatus TestGroupCollection::addParameterGroupInternal(const ZrString& name) {
    return record("add(" + name.toUtf8() + ")");
}

Zrk::ErrorStatus TestGroupCollection::deleteParameterGroupInternal(const ZrString& name) {
    return record("delete(" + name.toUtf8() + ")");
}

Zrk::ErrorStatus TestGroupCollection::renameParameterGroupInternal(const ZrString& oldName,
                                                                   const ZrString& newName) {
    return record("rename(" + oldName.toUtf8() + "," + newName.toUtf8() + ")");
}

Zrk::ErrorStatus TestGroupCollection::setGroups(std::initializer_list<const wchar_t*> names) {
    ZrArray<ZrString> groups;
    for (const wchar_t* name : names)
        groups.append(name);
    return setParameterGroupsInternal(groups);
}

std::string TestGroupCollection::names() const {
    ZrArray<ZrString> groups;
    getParameterGroups(groups);
    std::string out;
    for (int i = 0; i < groups.length(); ++i)
        out += (i ? "," : "") + groups[i].toUtf8();
    return out;
}

Zrk::ErrorStatus TestGroupCollection::record(const std::string& line) {
    if (mpLog)
        mpLog->push_back(line);
    return answer;
}

} // namespace ZrTest
