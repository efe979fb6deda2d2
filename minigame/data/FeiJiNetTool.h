#pragma once
#include "core/CallBack.h"

// A stand-alone road to the role data: nothing in the client makes one, the class is kept for
// callers that fetch the role outside the panels.
class FeiJiNetTool {
public:
    static FeiJiNetTool* instance;

    FeiJiNetTool();
    ~FeiJiNetTool();

    // Sends request 2016.
    void GetRoleData();
    // `obj` holds the answer's text; with "code" 1 its "roleData" is applied to the role record
    // of FeiJiDataPool::instance. Anything else (no text, bad JSON, another code) changes nothing.
    void onGetComplete(const EventParam& obj);
};
