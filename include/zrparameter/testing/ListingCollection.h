// ListingCollection.h - a collection that lists parameters others own.
//
// For tests and benchmarks of the collection's lists, its reactors and the
// manager with parameters a test keeps itself. It makes no parameters
// (createParameterInternal answers statusNotImplemented) and its deletion hook
// frees nothing. The deletion check runs the base class's, then `onCheck`, and
// answers `checkAnswer`; the deletion hook answers `deleteAnswer`. Given a log,
// it records each hook there as "A.create", "A.check([a1,a2])" or
// "A.delete([a1])" (A its collection name), between the lines of recording
// reactors and palette hosts; without one it records nothing and costs nothing.
// OwningCollection makes and frees its parameters.
#pragma once

#include <zrparameter/collections/ZrParameterCollection.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ZrTest {

class ListingCollection : public ZrParameterCollection {
public:
    explicit ListingCollection(const wchar_t* name, std::vector<std::string>* log = nullptr);

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override;
    Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& parameters) override;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

    Zrk::ErrorStatus checkAnswer = Zrk::statusOk;
    Zrk::ErrorStatus deleteAnswer = Zrk::statusOk;
    // Run by the deletion check on what the manager would delete; it may take some out.
    std::function<void(ZrArray<ZrParameter*>& parameters)> onCheck;
    // The collection's own palette columns; unset: the base class's answer (none).
    std::optional<ZrArray<ZrColumnHeaderProperty>> columns;

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override;
    // Records "<name>.<hook>", with the list when given; nothing without a log.
    void record(const char* hook, const ZrArray<ZrParameter*>* parameters = nullptr) const;

private:
    std::vector<std::string>* mpLog;
};

} // namespace ZrTest
