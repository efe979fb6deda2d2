#include "HttpReplyText.h"
#include "TestSocket.h"
#include "sandbox/Sandbox.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sandboxtest {
namespace {

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newcomer has the README and nothing else: its first section names an account and password
// that the sample world's account server signs in.
TEST(Readme, StartHereSignsInWithTheSampleAccount) {
    const std::string readme = Read("README.md");
    const size_t from = readme.find("## Start here");
    ASSERT_NE(from, std::string::npos);
    const std::string section = readme.substr(from, readme.find("\n## ", from + 1) - from);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(section, m, std::regex("sample account\\s+`([^`]+)`,\\s+password\\s+`([^`]+)`")))
        << "Start here names no sample account";

    sandbox::SandboxConfig config;
    config.root = CLIENT_SOURCE_DIR "/sandbox/content";
    config.world = CLIENT_SOURCE_DIR "/sandbox/world";
    sandbox::Sandbox sb(config);
    std::string error;
    ASSERT_TRUE(sb.Start(&error)) << error;
    const std::string target = "/?nickName=" + m[1].str() + "&password=" + m[2].str() + "&quickReg=login";
    const auto reply = nlohmann::json::parse(HttpReplyText::Parse(HttpExchange(sb.AccountPort(), "GET", target)).body);
    EXPECT_EQ(reply["state"], "success") << m[1] << " / " << m[2];
}

// Every file `./x run` leaves in its run folder is named in the README, and the README names no
// file there that x does not write.
TEST(Readme, NamesEachFileOfTheRunFolderAsXWritesIt) {
    const std::string x = Read("x");
    const std::string readme = Read("README.md");
    std::set<std::string> written, named;
    const std::regex inX("\\$run_dir/([A-Za-z0-9_.-]+)");
    for (auto it = std::sregex_iterator(x.begin(), x.end(), inX); it != std::sregex_iterator(); ++it)
        if ((*it)[1] != "sandbox.in") written.insert((*it)[1]); // the sandbox's stdin, a pipe removed at once
    ASSERT_TRUE(written.count("sandbox.out")) << "x no longer writes what this test reads";
    const std::regex inReadme("`(?:build/run/)?([A-Za-z0-9_-]+\\.(?:out|log|json))`");
    const size_t from = readme.find("`build/run/");
    ASSERT_NE(from, std::string::npos);
    const std::string paragraph = readme.substr(from, readme.find("\n\n", from) - from);
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), inReadme); it != std::sregex_iterator(); ++it)
        named.insert((*it)[1]);
    EXPECT_EQ(named, written);
}

} // namespace
} // namespace sandboxtest
