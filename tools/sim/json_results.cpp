#include "json_results.hpp"

namespace tumbra::sim {

json encode(const Run::RailStatus& status) {
    if (status.state.empty()) return json::object();
    return {{"state", status.state}, {"text", status.text}};
}

json encode(const Run::AlleyChoice& choice) {
    return {{"id", choice.id}, {"title", choice.title}, {"subtitle", choice.subtitle}};
}

}  // namespace tumbra::sim
