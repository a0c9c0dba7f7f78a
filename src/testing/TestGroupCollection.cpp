// TestGroupCollection.cpp - a group collection whose hooks answer as a test scripts them.
#include <zrparameter/testing/TestGroupCollection.h>

namespace ZrTest {

// Logs each group change and answers it with a scripted status, while supporting two ways of
// numbering groups. One takes a group's position in the current list, so deleting A from A,B moves
// B from 1 to 0. The other gives each added group the next number and keeps it in mNumbers, where
// neither deleting nor renaming other groups alters it. The change hooks update that map only when
// the scripted status is statusOk.
TestGroupCollection::TestGroupCollection(std::vector<std::string>* log, Numbering numbering)
    : mpLog(log), mNumbering(numbering) {}

TestGroupCollection::TestGroupCollection(Numbering numbering)
    : TestGroupCollection(nullptr, numbering) {}

Zrk::ErrorStatus TestGroupCollection::getGroupNameIndex(const ZrString& name, short& index) const {
    if (numbersAsTheyCome()) {
        const auto found = mNumbers.find(name.kwszPtr());
        if (found == mNumbers.end())
            return Zrk::statusInvalidInput;
        index = found->second;
        return Zrk::statusOk;
    }
    ZrArray<ZrString> groups;
    getParameterGroups(groups);
    // A name that is not in the list gives a negative position, which the next line turns into
    // statusInvalidInput.
    index = static_cast<short>(groups.find(name));
    return index < 0 ? Zrk::statusInvalidInput : Zrk::statusOk;
}

Zrk::ErrorStatus TestGroupCollection::addParameterGroupInternal(const ZrString& name) {
    const Zrk::ErrorStatus status = record("add(" + name.toUtf8() + ")");
    // mNext only grows, so a deleted group's number is not given out again, and a name added anew
    // gets a new one.
    if (status == Zrk::statusOk && numbersAsTheyCome())
        mNumbers[name.kwszPtr()] = mNext++;
    return status;
}

Zrk::ErrorStatus TestGroupCollection::deleteParameterGroupInternal(const ZrString& name) {
    const Zrk::ErrorStatus status = record("delete(" + name.toUtf8() + ")");
    if (status == Zrk::statusOk)
        mNumbers.erase(name.kwszPtr());
    return status;
}

Zrk::ErrorStatus TestGroupCollection::renameParameterGroupInternal(const ZrString& oldName,
                                                                   const ZrString& newName) {
    const Zrk::ErrorStatus status =
        record("rename(" + oldName.toUtf8() + "," + newName.toUtf8() + ")");
    if (status != Zrk::statusOk || !numbersAsTheyCome())
        return status;
    const auto found = mNumbers.find(oldName.kwszPtr());
    // The group keeps its number under the new name: A with 4 becomes B with 4. A group that has
    // no number yet gets the next one.
    const short number = found == mNumbers.end() ? mNext++ : found->second;
    // The old entry must go before the new one is stored; the other way round, renaming a group to
    // its own name would erase it.
    if (found != mNumbers.end())
        mNumbers.erase(found);
    mNumbers[newName.kwszPtr()] = number;
    return status;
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
    // The comma is put before every name but the first, so A and B give "A,B" and an empty
    // collection gives an empty string.
    for (int i = 0; i < groups.length(); ++i)
        out.append(i ? "," : "").append(groups[i].toUtf8());
    return out;
}

short TestGroupCollection::indexOf(const wchar_t* name) const {
    short index = -1;
    return getGroupNameIndex(name, index) == Zrk::statusOk ? index : -1;
}

Zrk::ErrorStatus TestGroupCollection::record(const std::string& line) {
    if (mpLog)
        mpLog->push_back(line);
    // The scripted status is returned with or without a log.
    return answer;
}

} // namespace ZrTest
