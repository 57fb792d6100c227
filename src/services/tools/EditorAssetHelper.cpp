/*
 * Builds the POST that asks the spreadsheet relay for a sheet: its JSON body carries the relay's
 * access token, the sheet's address and the wanted format. Nothing is sent here; the caller passes
 * the request on.
 */
#include "services/tools/EditorAssetHelper.h"

#include "base/Json.h"
#include "services/time/Endpoints.h"
#include "services/tools/DeveloperKeys.h"

namespace _KavriModules {

platform::HttpRequest EditorAssetHelper::GetWebRequestCsvFromAuthUrl(const std::string& sheetUrl) {
    base::Json body = base::Json::Object();
    body.Set("token", Kavri::DeveloperKeys::Get().relayToken);
    body.Set("sheetUrl", sheetUrl);
    body.Set("format", "jsonarray");
    platform::HttpRequest request{
        .method = platform::HttpMethod::Post, .url = Kavri::Endpoints::Get().sheetRelay, .body = body.Dump()};
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

}  // namespace _KavriModules
