// Packs resources from res/ into bundle files plus the manifest bundle "AssetBundle" and the
// shipped file list, the way the client's loader looks for them.
//
// Script signatures: with --key, every text asset (scripts and the script-patch list are text)
// gets a bytes asset named "<asset>.sig" right after it in the same bundle, holding the 64-byte
// Ed25519 signature over the text's exact bytes. The client runs a downloaded script only when
// that signature checks against the publisher's public key, a setting of the build.
// Key files hold the raw 32-byte key as 64 hex digits; --gen-key writes a pair (private one
// readable by its owner only).

#include "platform/bundle/BundlePacker.h"
#include "platform/crypto/Crypto.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* kUsage =
    R"(usage: bundletool --res DIR --out DIR [--key FILE] [--dep BUNDLE=DEPENDENCY]... (--all | PATH...)
       bundletool --gen-key PRIVATE_KEY_FILE PUBLIC_KEY_FILE

Packs each resource path (e.g. Config/Hero, the file res/Config/Hero.txt) into its own bundle,
named by the path in lower case with ".ab" appended unless it already holds ".ab"
(Config/Hero -> config/hero.ab). A PATH naming a folder under res/ packs every file below it;
--all packs the whole of res/. Then writes the manifest bundle "AssetBundle" and the list
"AssetBundle_FileList.json" of every bundle written, into the --out folder.

  --res DIR        the resources folder
  --out DIR        where bundle files go (folders are created)
  --key FILE       Ed25519 private key (64 hex digits): signs every text asset as "<name>.sig"
  --dep B=D        bundle B depends on bundle D (bundle names, as above); repeatable
  --all            pack every file under --res
  --gen-key P Q    write a new key pair: private key to P (mode 0600), public key to Q
  --help           this text
)";

int Fail(const std::string& why) {
    std::cerr << "bundletool: " << why << "\n";
    return 1;
}

bool ReadKeyFile(const std::string& path, std::string& key) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string hex;
    for (char c : ss.str())
        if (!std::isspace(static_cast<unsigned char>(c))) hex += c;
    auto raw = plat::Crypto::HexDecode(hex);
    if (!in || !raw || raw->size() != 32) return false;
    key = *raw;
    return true;
}

bool WriteText(const std::string& path, const std::string& text, bool ownerOnly) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    if (ownerOnly && ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) return false;
    out << text << "\n";
    return static_cast<bool>(out);
}

int GenerateKey(const std::string& privatePath, const std::string& publicPath) {
    auto keys = plat::Crypto::Ed25519GenerateKey();
    if (!keys) return Fail("key generation failed");
    if (!WriteText(privatePath, plat::Crypto::HexEncode(keys->privateKey), true))
        return Fail("cannot write " + privatePath);
    if (!WriteText(publicPath, plat::Crypto::HexEncode(keys->publicKey), false))
        return Fail("cannot write " + publicPath);
    std::cout << "public key: " << plat::Crypto::HexEncode(keys->publicKey) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string res, out, keyFile;
    std::vector<std::string> paths, deps;
    bool all = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--gen-key") {
            if (i + 2 >= args.size()) return Fail("--gen-key needs two file names");
            return GenerateKey(args[i + 1], args[i + 2]);
        } else if (a == "--res") {
            if (!value(res)) return Fail("--res needs a folder");
        } else if (a == "--out") {
            if (!value(out)) return Fail("--out needs a folder");
        } else if (a == "--key") {
            if (!value(keyFile)) return Fail("--key needs a file");
        } else if (a == "--dep") {
            std::string d;
            if (!value(d) || d.find('=') == std::string::npos) return Fail("--dep needs BUNDLE=DEPENDENCY");
            deps.push_back(d);
        } else if (a == "--all") {
            all = true;
        } else if (a.starts_with("--")) {
            return Fail("unknown option " + a + " (see --help)");
        } else {
            paths.push_back(a);
        }
    }
    if (res.empty() || out.empty() || (!all && paths.empty())) {
        std::cerr << kUsage;
        return 2;
    }

    plat::BundlePacker packer(res, out);
    if (!keyFile.empty()) {
        std::string key;
        if (!ReadKeyFile(keyFile, key)) return Fail("the key file holds no 32-byte key in hex: " + keyFile);
        packer.SetSigningKey(std::move(key));
    }
    for (const auto& d : deps) {
        size_t eq = d.find('=');
        packer.AddDependency(d.substr(0, eq), d.substr(eq + 1));
    }
    bool ok = true;
    if (all) ok = packer.PackFolder();
    for (const auto& p : paths) {
        std::error_code ec;
        bool folder = std::filesystem::is_directory(std::filesystem::path(res) / p, ec);
        ok = (folder ? packer.PackFolder(p) : packer.PackPath(p)) && ok;
    }
    ok = packer.Finish() && ok;
    return ok ? 0 : 1;
}
