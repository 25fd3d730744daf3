// Remote values served by a real HTTP server on the loopback interface.
#include <gtest/gtest.h>

#include "services/RemoteConfigStore.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/sdk/LoopbackServer.h"
#include "tests/services/ServiceRun.h"

namespace {

TEST(RemoteConfigHttpTest, ValuesFromAnHttpSourceFillTheStore) {
  sdk_test::LoopbackServer server([](httplib::Server& routes) {
    routes.Get("/config/values", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content(R"({"start_banner": 4, "sec_next_inter": "90", "inter_reward": 0.75})", "application/json");
    });
  });
  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  settings.appServices.remoteConfig.source = sdk::RemoteConfigSource::Url;
  settings.appServices.remoteConfig.url = server.Url("/config/values");
  engine::test::TempFolder data;
  services_test::ServiceRun run(data.Path(), settings);
  ASSERT_TRUE(run.LoadServiceScene());
  // The drain after the request waits for the reply, so the values land in the same frame as
  // from a file, whatever the network's speed.
  run.Frames(4);
  ASSERT_TRUE(RemoteConfigStore::ValuesReady());
  EXPECT_EQ(RemoteConfigStore::GetValue("start_banner", 10.0f), 4.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_next_inter", 60.0f), 90.0f);
  EXPECT_EQ(RemoteConfigStore::GetValue("inter_reward", 0.5f), 0.75f);
  EXPECT_EQ(RemoteConfigStore::GetValue("sec_first_inter", 20.0f), 20.0f);
}

}  // namespace
