/*
 * Converts between Mesh and its JSON form. Reading parses, validates against the schema, then
 * checks lengths and indices, so that a fault is thrown with its place in the file before the Mesh
 * setters run. After validation, members are read without further type checks, so the reader
 * depends on the schema for their presence and types. Writing produces the same layout from a
 * mesh's spans.
 */
#include "engine/mesh/MeshFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Groups a flat number array into vectors of N; throws when its length is not a multiple of N.
template <class V, int N>
std::vector<V> Grouped(const nlohmann::json& flat, const std::string& file, const std::string& pointer) {
  if (flat.size() % N != 0)
    throw DataError(file, pointer,
                    "expected a multiple of " + std::to_string(N) + " numbers, got " + std::to_string(flat.size()));
  // Component k of vector i sits at i * N + k: for uvs, the v of entry 2 is number 5.
  std::vector<V> out(flat.size() / N);
  for (size_t i = 0; i < out.size(); ++i)
    for (int k = 0; k < N; ++k) out[i][k] = flat[i * N + static_cast<size_t>(k)].get<float>();
  return out;
}

// The reverse of Grouped. JSON holds the floats as doubles, which represent them exactly.
template <class V, int N>
nlohmann::json Flat(std::span<const V> values) {
  nlohmann::json out = nlohmann::json::array();
  for (const V& v : values)
    for (int k = 0; k < N; ++k) out.push_back(v[k]);
  return out;
}

}  // namespace

Mesh ReadMeshFile(const std::filesystem::path& file, const JsonSchema& schema) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) throw DataError(name, "", "cannot be read");
  // The last argument turns parse exceptions off; bad syntax gives a discarded value instead,
  // reported below with the file's name.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) throw DataError(name, "", "is not JSON");
  if (auto violation = schema.Validate(doc)) throw DataError(name, violation->pointer, violation->message);

  const bool wide = doc["indexFormat"] == "uint32";
  Mesh mesh(doc["name"].get<std::string>(), wide ? IndexFormat::UInt32 : IndexFormat::UInt16);
  auto positions = Grouped<Vec3, 3>(doc["positions"], name, "/positions");
  // SetVertices has the same limit but only logs and returns false. Testing here gives the caller
  // an exception that points at the field to change.
  if (positions.size() > MaxVertexCount(mesh.Format()))
    throw DataError(name, "/indexFormat", std::to_string(positions.size()) + " vertices need \"uint32\"");
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  if (doc.contains("normals")) normals = Grouped<Vec3, 3>(doc["normals"], name, "/normals");
  if (doc.contains("uvs")) uvs = Grouped<Vec2, 2>(doc["uvs"], name, "/uvs");
  // An empty array passes and means no normals, just like a missing one; the same goes for uvs.
  if (!normals.empty() && normals.size() != positions.size())
    throw DataError(name, "/normals", "expected one normal per position (" + std::to_string(positions.size()) + ")");
  if (!uvs.empty() && uvs.size() != positions.size())
    throw DataError(name, "/uvs", "expected one uv per position (" + std::to_string(positions.size()) + ")");

  std::vector<std::vector<uint32_t>> subMeshes;
  const nlohmann::json& lists = doc["subMeshes"];
  for (size_t s = 0; s < lists.size(); ++s) {
    const std::string pointer = "/subMeshes/" + std::to_string(s);
    if (lists[s].size() % 3 != 0) throw DataError(name, pointer, "expected whole triangles (three indices each)");
    std::vector<uint32_t>& indices = subMeshes.emplace_back();
    for (size_t i = 0; i < lists[s].size(); ++i) {
      // Compared at 64 bits before narrowing. Cut to 32 bits first, 4294967296 would turn into 0
      // and pass as a valid index.
      const uint64_t index = lists[s][i].get<uint64_t>();
      if (index >= positions.size())
        throw DataError(
            name, pointer + "/" + std::to_string(i),
            "index " + std::to_string(index) + " is past the " + std::to_string(positions.size()) + " vertices");
      indices.push_back(static_cast<uint32_t>(index));
    }
  }
  // Vertices go first, or the indices would be refused against an empty mesh. The checks above
  // cover every condition the two setters test, which is why their results are not looked at.
  mesh.SetVertices(std::move(positions), std::move(normals), std::move(uvs));
  mesh.SetSubMeshes(std::move(subMeshes));
  return mesh;
}

void WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file) {
  // The ordered variant keeps keys in the order they are added; plain json would sort them by
  // name.
  nlohmann::ordered_json doc;
  doc["type"] = "mesh";
  doc["name"] = mesh.Name();
  doc["indexFormat"] = mesh.Format() == IndexFormat::UInt32 ? "uint32" : "uint16";
  doc["positions"] = Flat<Vec3, 3>(mesh.Vertices());
  // Optional arrays are left out when empty, and the reader treats a missing one as empty.
  if (!mesh.Normals().empty()) doc["normals"] = Flat<Vec3, 3>(mesh.Normals());
  if (!mesh.Uvs().empty()) doc["uvs"] = Flat<Vec2, 2>(mesh.Uvs());
  doc["subMeshes"] = nlohmann::json::array();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto indices = mesh.Indices(s);
    doc["subMeshes"].push_back(std::vector<uint32_t>(indices.begin(), indices.end()));
  }
  std::ofstream out(file);
  out << doc.dump() << '\n';
  // A failed open leaves the stream in a failed state, so this one test covers it along with
  // errors seen while writing.
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace engine
