// memory_ratios.cpp - heap bytes per parameter in a registered collection against a bare struct.
//
// Every block of the process goes through the counting allocator below, which
// keeps the usable bytes of the blocks alive. A parameter has a name, an
// expression and two real properties, and is listed by a collection registered
// with the manager; the bare struct holds the same strings and values as plain
// std::wstring and double members, listed by a std::vector of owning pointers.
// Both are measured as the growth of live bytes over kCount of them. Prints a
// line "ratio memory <framework/bare>" for scripts/bench-ratios.sh.
#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/model/ZrValueProperty.h>
#include <zrparameter/testing/AcceptingParameter.h>
#include <zrparameter/testing/ListingCollection.h>

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// glibc's own entry points, under the names it exports for allocators that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> gLiveBytes{0};

void* counted(void* block) {
    if (block)
        gLiveBytes.fetch_add(static_cast<long long>(malloc_usable_size(block)),
                             std::memory_order_relaxed);
    return block;
}

void uncount(void* block) {
    if (block)
        gLiveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(block)),
                             std::memory_order_relaxed);
}

} // namespace

// Replacing these in the executable routes every allocation of the process,
// operator new and the libraries' realloc included, through the counter.
extern "C" {
void* malloc(std::size_t size) {
    return counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) {
    return counted(__libc_calloc(count, size));
}
void* realloc(void* block, std::size_t size) {
    uncount(block);
    void* grown = __libc_realloc(block, size);
    if (!grown && size != 0)
        return counted(block); // the old block stays
    return counted(grown);
}
void free(void* block) {
    uncount(block);
    __libc_free(block);
}
void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    void* aligned = counted(__libc_memalign(alignment, size));
    if (!aligned)
        return ENOMEM;
    *block = aligned;
    return 0;
}
}

namespace {

constexpr int kCount = 20000;

// Texts of typical lengths, different for every parameter.
std::wstring nameOf(int i) {
    return L"bracket_width_" + std::to_wstring(100000 + i);
}
std::wstring expressionOf(int i) {
    return L"base_length * 2 + " + std::to_wstring(100000 + i);
}
const wchar_t* const kPropertyNames[2] = {L"plate_thickness", L"material_density"};

struct BareParameter {
    struct Property {
        std::wstring name;
        double value;
    };
    std::wstring name;
    std::wstring expression;
    Property properties[2];
};

long long liveBytes() {
    return gLiveBytes.load(std::memory_order_relaxed);
}

double bareBytesPerParameter() {
    const long long before = liveBytes();
    {
        std::vector<std::unique_ptr<BareParameter>> list;
        for (int i = 0; i < kCount; ++i) {
            auto parameter = std::make_unique<BareParameter>();
            parameter->name = nameOf(i);
            parameter->expression = expressionOf(i);
            for (int p = 0; p < 2; ++p)
                parameter->properties[p] = {kPropertyNames[p], 1.5 * p};
            list.push_back(std::move(parameter));
        }
        return static_cast<double>(liveBytes() - before) / kCount;
    }
}

double frameworkBytesPerParameter() {
    ZrParameterManager& manager = ZrParameterManager::getInstance();
    ZrTest::ListingCollection collection(L"memory");
    CImageList images;
    manager.registerCollection(&collection, images);
    const long long before = liveBytes();
    std::vector<std::unique_ptr<ZrTest::AcceptingParameter>> owned;
    owned.reserve(kCount);
    const long long reserved = liveBytes() - before; // the bench's own list, not counted
    for (int i = 0; i < kCount; ++i) {
        auto parameter = std::make_unique<ZrTest::AcceptingParameter>(&collection);
        parameter->setName(nameOf(i).c_str());
        parameter->setExpression(expressionOf(i).c_str());
        for (int p = 0; p < 2; ++p)
            parameter->addProperty(new ZrValueProperty(kPropertyNames[p], 1.5 * p));
        collection.addParameter(parameter.get());
        owned.push_back(std::move(parameter));
    }
    const double perParameter = static_cast<double>(liveBytes() - before - reserved) / kCount;
    manager.unRegisterCollection(&collection);
    ZrParameterManager::destroy();
    return perParameter;
}

} // namespace

int main() {
    const double bare = bareBytesPerParameter();
    const double framework = frameworkBytesPerParameter();
    std::printf("heap bytes per parameter (name, expression, two properties; %d of them):"
                " registered collection %.0f, bare struct %.0f\n",
                kCount, framework, bare);
    std::printf("ratio memory %.2f\n", framework / bare);
    return 0;
}
