#pragma once
// The statistics send through the platform's HTTP client.
#include "platform/http/http_client.hpp"
