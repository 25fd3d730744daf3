// The remote values' wire form: values or a reason, never both.
#include "fuzz/FuzzInput.h"
#include "sdk/app_services/RemoteValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const sdk::RemoteValuesRead read = sdk::ParseRemoteValues(zelvorn_fuzz::AsText(data, size));
  zelvorn_fuzz::Expect(read.error.empty() || read.values.empty(), "a refusal keeps no values");
  return 0;
}
