// Feeds arbitrary lines to the driver, on a run in play. Every line gets one JSON answer;
// an answer that is not ok must leave the run as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "sim/driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tumbra::sim::Driver driver;
    driver.answer_line(R"({"op":"start","args":["standard",1,3]})");
    driver.answer_line(R"({"op":"play"})");
    std::size_t begin = 0;
    while (begin <= input.size()) {
        std::size_t end = input.find('\n', begin);
        if (end == std::string_view::npos) end = input.size();
        const std::string before = driver.run().save_text();
        const auto answer =
            nlohmann::json::parse(driver.answer_line(input.substr(begin, end - begin)), nullptr, false);
        if (!answer.is_object() || !answer.contains("ok")) std::abort();
        if (answer["ok"] == false && driver.run().save_text() != before) std::abort();
        begin = end + 1;
    }
    return 0;
}
