#pragma once
#include <cstdint>
#include <string>

// The channel aggregator's native helper library: its nine exported functions, each taking
// the host activity's handle as context. A phone build installs the loaded library; the
// desktop has none, so the aggregator's wrapper stays off. Tests install a recording fake.
class AggregatorLibrary {
public:
    using Context = std::intptr_t;

    virtual ~AggregatorLibrary() = default;

    virtual void login(Context ctx, const std::string& customParams) = 0;
    virtual void logout(Context ctx, const std::string& customParams) = 0;
    virtual void exit(Context ctx, const std::string& receiver, const std::string& listener) = 0;
    virtual void setLoginListener(Context ctx, const std::string& receiver, const std::string& listener) = 0;
    virtual void pay(Context ctx, const std::string& receiver, int32_t unitPrice, const std::string& unitName,
                     int32_t count, const std::string& callBackInfo, const std::string& callBackUrl,
                     const std::string& payResultListener) = 0;
    virtual void charge(Context ctx, const std::string& receiver, const std::string& itemName, int32_t unitPrice,
                        int32_t count, const std::string& callBackInfo, const std::string& callBackUrl,
                        const std::string& payResultListener) = 0;
    virtual void setRoleData(Context ctx, const std::string& roleId, const std::string& roleName,
                             const std::string& roleLevel, const std::string& zoneId,
                             const std::string& zoneName) = 0;
    virtual void setData(Context ctx, const std::string& key, const std::string& value) = 0;
    virtual void extend(Context ctx, const std::string& data, const std::string& receiver,
                        const std::string& listener) = 0;

    // The loaded library and the host activity's handle; nullptr when the build has none.
    static AggregatorLibrary* installed;
    static Context activityHandle;
};
