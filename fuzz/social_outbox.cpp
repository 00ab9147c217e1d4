// The local social network's outbox: any bytes in it either load as the list of posts or are set aside, and a
// post then goes into an outbox that reads back as a list ending with it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_checks.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/social_network.hpp"
#include "platform/timers.hpp"

namespace {

using fuzzchecks::check;

struct Fixture {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("fuzz_social_outbox-" + std::to_string(::getpid()));
  platform::Files files{root / "res", root / "docs"};
  platform::VirtualClock clock;
  platform::Timers timers{clock};
  Fixture() { std::filesystem::create_directories(root / "docs"); }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  const std::filesystem::path docs = f.root / "docs";
  fuzzchecks::onlyDocument(docs, platform::kLocalSocialOutboxFile, data, size);

  platform::LocalSocialNetworkOptions options;
  options.log = [](const std::string&) {};
  bool stored = false;
  {
    auto network = platform::makeLocalSocialNetwork(f.files, f.timers, options);
    network->login("fuzz-app", {"publish_stream"}, [&](const platform::SocialEvent& e) {
      if (e.type == "request") stored = !e.isError;
    });
    network->request("me/feed", "POST", {{"message", "fuzz post"}});
    f.clock.advanceFrames(1);
    f.timers.step(f.clock.now());
  }
  check(stored);
  const std::optional<std::string> text = f.files.readDocument(platform::kLocalSocialOutboxFile).text();
  check(text.has_value());
  const nlohmann::json saved = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  check(saved.is_array() && !saved.empty());
  check(saved.back()["fields"]["message"] == "fuzz post");
  return 0;
}
