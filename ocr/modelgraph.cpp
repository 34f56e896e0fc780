/*
 * Rewrites a serialised ONNX model so that scalar arithmetic around its convolutions disappears
 * into their constants, and writes it back out in the same wire format. The bytes are split into
 * fields, each node of the graph is decoded into a Node, Graph::simplify edits those nodes, and
 * the result is put together again. Fields and nodes that nothing has changed are copied byte for
 * byte, as views into the caller's buffer, which therefore has to outlive the work. The rewrites
 * look names up in indexes that must be rebuilt after each change, and they refer to nodes by
 * position because adding a constant can move them.
 */
#include "ocr/modelgraph.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dravik::ocr {

namespace {

// Protobuf wire types.
enum Wire : uint32_t { kVarint = 0, kFixed64 = 1, kBytes = 2, kFixed32 = 5 };

// ONNX field numbers of the messages read here.
enum ModelField : uint32_t { kModelGraph = 7 };
enum GraphField : uint32_t { kGraphNode = 1, kGraphOutput = 12 };
enum NodeField : uint32_t {
  kNodeInput = 1,
  kNodeOutput = 2,
  kNodeName = 3,
  kNodeOp = 4,
  kNodeAttribute = 5,
  kNodeDomain = 7
};
enum AttributeField : uint32_t {
  kAttrName = 1,
  kAttrFloat = 2,
  kAttrString = 4,
  kAttrTensor = 5,
  kAttrInts = 8,
  kAttrType = 20
};
// These two are enough because the attributes written here are either a lone float or a Constant's
// tensor; any other attribute is carried along as the bytes it was read as.
enum AttributeType : uint32_t { kTypeFloat = 1, kTypeTensor = 4 };
enum TensorField : uint32_t {
  kTensorDims = 1,
  kTensorType = 2,
  kTensorFloats = 4,
  kTensorName = 8,
  kTensorRaw = 9
};
constexpr uint64_t kFloatTensor = 1;

// One field of a message. Both views point into the buffer given to parseFields and own nothing,
// so a Field must not outlive that buffer.
struct Field {
  uint32_t number = 0;
  uint32_t wire = 0;
  uint64_t value = 0;      // a varint, or a fixed value's bits
  std::string_view data;   // the payload of a length-delimited field
  std::string_view whole;  // the field as read, key included
};

// Takes a varint off the front of *s, lowest seven bits first: the bytes AC 02 give 44 + (2 << 7)
// = 300. It fails when the input ends early or a tenth byte still asks for more; *value is then
// left as it was, though *s has already moved on.
bool readVarint(std::string_view* s, uint64_t* value)
{
  uint64_t r = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (s->empty()) return false;
    const auto c = uint8_t(s->front());
    s->remove_prefix(1);
    r |= uint64_t(c & 0x7f) << shift;
    if (c < 0x80) {
      *value = r;
      return true;
    }
  }
  return false;
}

// Builds the value from its last byte down, whatever the host's byte order. The caller makes sure
// that s holds at least `bytes` bytes.
uint64_t readLittleEndian(std::string_view s, int bytes)
{
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(s[size_t(i)]);
  return v;
}

// Splits one message level into its fields without descending into nested messages; callers parse
// a payload again when they need what is inside. On false, *out may hold the fields read before
// the bad one, so it must not be used.
bool parseFields(std::string_view s, std::vector<Field>* out)
{
  out->clear();
  while (!s.empty()) {
    const char* start = s.data();
    uint64_t key = 0;
    if (!readVarint(&s, &key)) return false;
    Field f;
    // The low three bits of a key are the wire type and the rest is the field number: 0x3A is 58,
    // so field 7 with wire type 2, the model's graph.
    f.number = uint32_t(key >> 3);
    f.wire = uint32_t(key & 7);
    if (f.wire == kVarint) {
      if (!readVarint(&s, &f.value)) return false;
    } else if (f.wire == kFixed64 || f.wire == kFixed32) {
      const size_t n = f.wire == kFixed64 ? 8 : 4;
      if (s.size() < n) return false;
      f.value = readLittleEndian(s, int(n));
      s.remove_prefix(n);
    } else if (f.wire == kBytes) {
      uint64_t n = 0;
      // The length is compared with what remains before it is narrowed to size_t, so a length
      // running past the end fails instead of yielding a shortened payload.
      if (!readVarint(&s, &n) || n > s.size()) return false;
      f.data = s.substr(0, size_t(n));
      s.remove_prefix(size_t(n));
    } else {
      // Without a known wire type the field's length is unknown too, so nothing after it could be
      // read.
      return false;
    }
    // Keeping the key together with the payload lets a field that is not understood here be copied
    // out unchanged.
    f.whole = std::string_view(start, size_t(s.data() - start));
    out->push_back(f);
  }
  return true;
}

// The inverse of readVarint: 300 goes out as AC 02. A negative dimension cast to uint64_t takes
// ten bytes and reads back as the same value.
void putVarint(std::string* out, uint64_t v)
{
  while (v >= 0x80) {
    out->push_back(char(uint8_t(v) | 0x80));
    v >>= 7;
  }
  out->push_back(char(v));
}

void putKey(std::string* out, uint32_t number, Wire wire)
{
  putVarint(out, (uint64_t(number) << 3) | wire);
}

void putBytes(std::string* out, uint32_t number, std::string_view data)
{
  putKey(out, number, kBytes);
  putVarint(out, data.size());
  out->append(data);
}

void putVarintField(std::string* out, uint32_t number, uint64_t value)
{
  putKey(out, number, kVarint);
  putVarint(out, value);
}

// Appends the bare little-endian values with no key or length, so it serves both a single fixed32
// field, whose key the caller writes first, and a tensor's raw data.
void putFloats(std::string* out, const float* values, size_t count)
{
  for (size_t i = 0; i < count; ++i) {
    uint32_t bits = 0;
    std::memcpy(&bits, &values[i], 4);
    for (int b = 0; b < 4; ++b) out->push_back(char(uint8_t(bits >> (8 * b))));
  }
}

// Only the low 32 bits count. They are copied rather than cast through a pointer, which the
// language's aliasing rules would not allow.
float floatFromBits(uint64_t bits)
{
  const auto b = uint32_t(bits);
  float f = 0;
  std::memcpy(&f, &b, 4);
  return f;
}

std::string floatAttribute(std::string_view name, float value)
{
  std::string a;
  putBytes(&a, kAttrName, name);
  putKey(&a, kAttrFloat, kFixed32);
  putFloats(&a, &value, 1);
  putVarintField(&a, kAttrType, kTypeFloat);
  return a;
}

// A node is written from `original` for as long as that view is not empty. Any edit to a node that
// stays must therefore be followed by changed(), or writeNode puts out the old bytes and the edit
// is lost.
struct Node {
  std::string op;
  std::string domain;
  std::string name;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  std::vector<std::string> attributes;  // serialised AttributeProtos
  std::string_view original;            // the node as read, while it is unchanged
  // Removed nodes keep their slot in Graph::nodes, so the positions held in the indexes and in
  // `touched` stay right.
  bool removed = false;
  bool made = false;  // made here (a folded bias), written before the nodes read
  // A Constant holding a float tensor: its shape, values and tensor name.
  bool floats = false;
  std::vector<int64_t> dims;
  std::vector<float> values;
  std::string tensorName;

  void changed() { original = {}; }
};

// Reads a Constant's float tensor into the node; false for anything else (other types, data
// kept outside the model).
bool readFloatTensor(std::string_view tensor, Node* node)
{
  std::vector<Field> fields;
  if (!parseFields(tensor, &fields)) return false;
  bool isFloat = false;
  bool hasData = false;
  for (const Field& f : fields) {
    switch (f.number) {
      case kTensorDims:
        // Repeated numbers may come one to a field or packed into a single payload, and both forms
        // are accepted, here and for the floats below.
        if (f.wire == kVarint) {
          node->dims.push_back(int64_t(f.value));
        } else if (f.wire == kBytes) {
          std::string_view packed = f.data;
          uint64_t d = 0;
          while (!packed.empty()) {
            if (!readVarint(&packed, &d)) return false;
            node->dims.push_back(int64_t(d));
          }
        } else {
          return false;
        }
        break;
      case kTensorType:
        isFloat = f.wire == kVarint && f.value == kFloatTensor;
        break;
      case kTensorFloats:
        hasData = true;
        if (f.wire == kFixed32) {
          node->values.push_back(floatFromBits(f.value));
        } else if (f.wire == kBytes && f.data.size() % 4 == 0) {
          for (size_t i = 0; i < f.data.size(); i += 4)
            node->values.push_back(floatFromBits(readLittleEndian(f.data.substr(i, 4), 4)));
        } else {
          return false;
        }
        break;
      case kTensorName:
        node->tensorName = std::string(f.data);
        break;
      case kTensorRaw:
        if (f.wire != kBytes || f.data.size() % 4 != 0) return false;
        hasData = true;
        for (size_t i = 0; i < f.data.size(); i += 4)
          node->values.push_back(floatFromBits(readLittleEndian(f.data.substr(i, 4), 4)));
        break;
      default:
        // Segments, external data and the other element types are not folded.
        return false;
    }
  }
  // An empty shape leaves the count at 1, which is a scalar, while [2, 3] needs six values. A
  // tensor that fills both its float list and its raw data holds too many values and is turned
  // down by the same check.
  int64_t count = 1;
  for (int64_t d : node->dims) count *= d;
  return isFloat && hasData && count == int64_t(node->values.size());
}

// False means the bytes could not be parsed, and the whole simplification is given up. A Constant
// that merely holds something other than a float tensor is still a success: `floats` stays false
// and the node passes through as it was.
bool readNode(std::string_view bytes, Node* node)
{
  std::vector<Field> fields;
  if (!parseFields(bytes, &fields)) return false;
  node->original = bytes;
  for (const Field& f : fields) {
    if (f.wire != kBytes) return false;
    switch (f.number) {
      case kNodeInput:
        node->inputs.emplace_back(f.data);
        break;
      case kNodeOutput:
        node->outputs.emplace_back(f.data);
        break;
      case kNodeName:
        node->name = std::string(f.data);
        break;
      case kNodeOp:
        node->op = std::string(f.data);
        break;
      case kNodeAttribute:
        node->attributes.emplace_back(f.data);
        break;
      case kNodeDomain:
        node->domain = std::string(f.data);
        break;
      default:
        break;  // a doc string: dropped if the node changes
    }
  }
  if (node->op != "Constant" || !node->domain.empty() || node->attributes.size() != 1 ||
      node->outputs.size() != 1)
    return true;
  std::vector<Field> attribute;
  if (!parseFields(node->attributes.front(), &attribute)) return false;
  std::string_view name;
  std::string_view tensor;
  for (const Field& f : attribute) {
    if (f.number == kAttrName) name = f.data;
    if (f.number == kAttrTensor && f.wire == kBytes) tensor = f.data;
  }
  // readFloatTensor may fail after it has stored some dims or values, so it fills a scratch node
  // and only a complete result is moved across.
  Node probe;
  if (name == "value" && !tensor.empty() && readFloatTensor(tensor, &probe)) {
    node->floats = true;
    node->dims = std::move(probe.dims);
    node->values = std::move(probe.values);
    node->tensorName = std::move(probe.tensorName);
  }
  return true;
}

// Gives nothing when the attribute is absent or carries no float; the callers decide whether a
// default applies. The name is settled only after all of an attribute's fields are seen, since it
// may follow the value.
std::optional<float> floatAttributeOf(const Node& node, std::string_view name)
{
  std::vector<Field> fields;
  for (const std::string& a : node.attributes) {
    if (!parseFields(a, &fields)) continue;
    std::optional<float> value;
    bool named = false;
    for (const Field& f : fields) {
      if (f.number == kAttrName) named = f.data == name;
      if (f.number == kAttrFloat && f.wire == kFixed32) value = floatFromBits(f.value);
    }
    if (named) return value;
  }
  return std::nullopt;
}

// Appends the node as a field of the graph. A changed float constant is written from `dims` and
// `values`, not from `attributes`, which may still hold the tensor as it was read; its values go
// out as raw data whichever form they came in.
void writeNode(const Node& n, std::string* out)
{
  if (!n.original.empty()) {
    putBytes(out, kGraphNode, n.original);
    return;
  }
  std::string body;
  for (const std::string& s : n.inputs) putBytes(&body, kNodeInput, s);
  for (const std::string& s : n.outputs) putBytes(&body, kNodeOutput, s);
  if (!n.name.empty()) putBytes(&body, kNodeName, n.name);
  putBytes(&body, kNodeOp, n.op);
  if (n.floats) {
    std::string tensor;
    for (int64_t d : n.dims) putVarintField(&tensor, kTensorDims, uint64_t(d));
    putVarintField(&tensor, kTensorType, kFloatTensor);
    if (!n.tensorName.empty()) putBytes(&tensor, kTensorName, n.tensorName);
    std::string raw;
    putFloats(&raw, n.values.data(), n.values.size());
    putBytes(&tensor, kTensorRaw, raw);
    std::string attribute;
    putBytes(&attribute, kAttrName, "value");
    putBytes(&attribute, kAttrTensor, tensor);
    putVarintField(&attribute, kAttrType, kTypeTensor);
    putBytes(&body, kNodeAttribute, attribute);
  } else {
    for (const std::string& a : n.attributes) putBytes(&body, kNodeAttribute, a);
  }
  if (!n.domain.empty()) putBytes(&body, kNodeDomain, n.domain);
  putBytes(out, kGraphNode, body);
}

// Holds the decoded nodes and applies the rewrites to them. The caller fills `nodes` and
// `graphOutputs`, calls simplify() once, then writes the nodes not marked removed and reads the
// counts in `changes`. Nodes are only flagged or appended, never erased or reordered, so an index
// into `nodes` stays good while a pointer may not.
class Graph {
 public:
  std::vector<Node> nodes;
  std::vector<std::string> graphOutputs;
  GraphChanges changes;

  void simplify()
  {
    // A round rewrites each node at most once; what it made is matched again in the next. The
    // offsets that no fold takes are made shifts at the end.
    for (int round = 0; round < 16; ++round) {
      // The first rewrite that matches a node takes it and the others are not tried. A round that
      // changes nothing ends the loop before the limit of 16.
      if (!rewriteRound([this](size_t i) {
            return foldIntoConv(i) || hardSwish(i) || scaleIntoSigmoid(i) || offsetIntoNextConv(i);
          }))
        break;
    }
    // This has to wait until the folds are done: once an Add has become a BatchNormalization,
    // scalarAdd no longer recognises it and no Conv could absorb it.
    rewriteRound([this](size_t i) { return offsetAsChannelShift(i); });
    index();
    // The scalars folded away would be left as constants nobody reads, which the runtime warns
    // about as it loads.
    for (size_t i = 0; i < nodes.size(); ++i) {
      // One pass is enough, because a Constant reads nothing and dropping it cannot leave another
      // one unread. A Constant that is itself a graph output counts as used and stays.
      Node& n = nodes[i];
      if (!n.removed && n.op == "Constant" && n.outputs.size() == 1 && uses(n.outputs[0]) == 0)
        n.removed = true;
    }
  }

 private:
  // Tries `rewrite` once on each node that is neither removed nor touched, and tells whether any
  // matched. A rewrite may append nodes: the loop reaches them, since it asks for the size each
  // time, but skips them because makeConstant marks them touched.
  template <typename Rewrite>
  bool rewriteRound(Rewrite rewrite)
  {
    touched.assign(nodes.size(), false);
    index();
    bool any = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].removed || touched[i] || !rewrite(i)) continue;
      any = true;
      // The names just rewired must be visible to the next match, which would otherwise follow
      // readers and producers that are gone.
      index();
    }
    return any;
  }

  // Both maps are by tensor name and give positions in `nodes`; index() rebuilds them from
  // scratch. Between a rewrite's first edit and the next index() they still describe the graph
  // before it.
  std::unordered_map<std::string, size_t> producer;
  std::unordered_map<std::string, std::vector<size_t>> consumers;
  // Runs parallel to `nodes` and marks what this round has rewritten or made, so a node is not
  // matched again before the next round.
  std::vector<bool> touched;

  void index()
  {
    producer.clear();
    consumers.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].removed) continue;
      for (const std::string& o : nodes[i].outputs) producer[o] = i;
      // A node that reads a name twice is listed twice, so uses() gives 2 and soleReader refuses
      // it. An empty name stands for an optional input left out and is no reader of anything.
      for (const std::string& in : nodes[i].inputs) {
        if (!in.empty()) consumers[in].push_back(i);
      }
    }
  }

  size_t uses(const std::string& name) const
  {
    size_t n = 0;
    for (const std::string& o : graphOutputs) n += o == name ? 1 : 0;
    const auto it = consumers.find(name);
    return n + (it == consumers.end() ? 0 : it->second.size());
  }

  // The one node reading `name`, when nothing else (the graph's outputs included) does.
  Node* soleReader(const std::string& name, size_t* index = nullptr)
  {
    const auto it = consumers.find(name);
    // A single use can also be the graph's own output, in which case no node reads the name and
    // there is nothing to return.
    if (uses(name) != 1 || it == consumers.end()) return nullptr;
    const size_t i = it->second.front();
    if (touched[i] || nodes[i].removed) return nullptr;
    if (index) *index = i;
    return &nodes[i];
  }

  // Only Constant nodes are found this way. A name that no node produces, such as a graph input or
  // an initializer, gives null, so a Conv with its weights there is left alone.
  Node* floatConstant(const std::string& name)
  {
    const auto it = producer.find(name);
    if (it == producer.end()) return nullptr;
    Node& n = nodes[it->second];
    return n.floats ? &n : nullptr;
  }

  // The shape is not looked at, so [] and [1] both count as scalars. Infinite and NaN values are
  // refused, as they would spoil every weight or bias they were folded into.
  std::optional<float> scalar(const std::string& name)
  {
    const Node* n = floatConstant(name);
    if (!n || n->values.size() != 1 || !std::isfinite(n->values.front())) return std::nullopt;
    return n->values.front();
  }

  // The other input of a two-input node, given one of them.
  static std::optional<std::string> otherInput(const Node& n, const std::string& one)
  {
    // With both inputs the same, as in x * x, there is no other one to name.
    if (n.inputs.size() != 2 || n.inputs[0] == n.inputs[1]) return std::nullopt;
    if (n.inputs[0] == one) return n.inputs[1];
    if (n.inputs[1] == one) return n.inputs[0];
    return std::nullopt;
  }

  // A Conv whose weights (and bias, if any) are constants read by it alone.
  bool foldableConv(size_t i, Node** weights, Node** bias)
  {
    Node& c = nodes[i];
    if (c.op != "Conv" || !c.domain.empty() || c.outputs.size() != 1 || c.inputs.size() < 2 ||
        c.inputs.size() > 3)
      return false;
    *weights = floatConstant(c.inputs[1]);
    // Weights with a second reader cannot be edited, since that reader would see the new values
    // too. Their first dimension is the number of output channels, which the bias must match with
    // one value each.
    if (!*weights || uses(c.inputs[1]) != 1 || (*weights)->dims.size() < 3) return false;
    *bias = nullptr;
    if (c.inputs.size() == 3) {
      *bias = floatConstant(c.inputs[2]);
      if (!*bias || uses(c.inputs[2]) != 1 ||
          int64_t((*bias)->values.size()) != (*weights)->dims.front())
        return false;
    }
    return true;
  }

  // Scales a Conv's output by scaling both of its constants: weight 2 and bias 1 scaled by 3
  // become 6 and 3, so an input of 4 gives 27 either way. The Conv node itself need not change.
  void scaleConv(Node* weights, Node* bias, float scale)
  {
    for (float& v : weights->values) v *= scale;
    weights->changed();
    if (bias) {
      for (float& v : bias->values) v *= scale;
      bias->changed();
    }
  }

  // The bias of a foldable Conv, made (zeros) when it has none. Nodes may move: pointers into
  // `nodes` taken before are stale.
  Node* ensureBias(size_t conv)
  {
    // Copied by value, as are the strings below, because makeConstant may move the nodes they come
    // from. The Conv gains an input here, so the caller must call changed() on it afterwards.
    const std::string existing = nodes[conv].inputs.size() == 3 ? nodes[conv].inputs[2] : "";
    if (!existing.empty()) return floatConstant(existing);
    const int64_t channels = floatConstant(nodes[conv].inputs[1])->dims.front();
    const std::string name = nodes[conv].outputs[0] + "/folded_bias";
    nodes[conv].inputs.resize(3);
    nodes[conv].inputs[2] = name;
    return makeConstant(name, channels, 0.0f);
  }

  // A new constant of `channels` equal values, written before the nodes read.
  Node* makeConstant(const std::string& name, int64_t channels, float value)
  {
    Node made;
    made.op = "Constant";
    made.made = true;
    made.floats = true;
    made.outputs = {name};
    made.tensorName = name;
    made.dims = {channels};
    made.values.assign(size_t(channels), value);
    // The push can reallocate `nodes`, and the new name is not in `producer` until the next
    // index(); callers work through the returned pointer, which itself lasts only until the next
    // constant is made.
    nodes.push_back(std::move(made));
    // Keeps `touched` as long as `nodes` and keeps the running round from visiting the new
    // constant.
    touched.push_back(true);
    return &nodes.back();
  }

  // x + b with b a scalar constant: b, and x in *x.
  std::optional<float> scalarAdd(const Node& add, std::string* x)
  {
    if (add.op != "Add" || !add.domain.empty() || add.outputs.size() != 1 ||
        add.inputs.size() != 2)
      return std::nullopt;
    // Either operand may be the constant, so each is tried in turn as x with the remaining one as
    // b.
    for (const std::string& in : add.inputs) {
      const std::optional<std::string> other = otherInput(add, in);
      const std::optional<float> value = other ? scalar(*other) : std::nullopt;
      if (value) {
        *x = in;
        return value;
      }
    }
    return std::nullopt;
  }

  // Conv followed by a Mul or an Add with a scalar: the scalar goes into the weights or the bias.
  bool foldIntoConv(size_t i)
  {
    Node* weights = nullptr;
    Node* bias = nullptr;
    if (!foldableConv(i, &weights, &bias)) return false;
    // A copy, because this output name is replaced further down.
    const std::string out = nodes[i].outputs[0];
    size_t next = 0;
    Node* n = soleReader(out, &next);
    if (!n || !n->domain.empty() || (n->op != "Mul" && n->op != "Add") || n->outputs.size() != 1)
      return false;
    const std::optional<std::string> other = otherInput(*n, out);
    const std::optional<float> value = other ? scalar(*other) : std::nullopt;
    if (!value) return false;
    if (n->op == "Mul") {
      scaleConv(weights, bias, *value);
    } else {
      bias = ensureBias(i);
      // ensureBias may have moved the nodes, so the reader is found again by its index; `weights`
      // is stale as well and is not used after this.
      n = &nodes[next];
      for (float& v : bias->values) v += *value;
      bias->changed();
    }
    Node& conv = nodes[i];
    // The Conv takes over the name its reader produced, so whatever read that result needs no
    // edit.
    conv.outputs[0] = n->outputs[0];
    conv.changed();
    n->removed = true;
    // A longer chain folds over several rounds: for Conv, then * 2, then + 3, the first round
    // doubles weights and bias and the next adds 3 to the bias.
    touched[i] = touched[next] = true;
    ++changes.foldedIntoConv;
    return true;
  }

  // x * clip(x + 3, 0, 6) / 6 written out in four nodes becomes x * HardSigmoid(x), two nodes
  // the runtime has kernels for.
  bool hardSwish(size_t i)
  {
    Node& add = nodes[i];
    std::string x;
    // An empty optional is unequal to any number, so this also rejects a node that is no scalar
    // Add; the bounds and the divisor below are tested the same way.
    if (scalarAdd(add, &x) != 3.0f) return false;
    size_t clipIndex = 0;
    Node* clip = soleReader(add.outputs[0], &clipIndex);
    if (!clip || clip->op != "Clip" || !clip->domain.empty() || clip->outputs.size() != 1 ||
        clip->inputs.empty() || clip->inputs[0] != add.outputs[0])
      return false;
    // Bounds are attributes before opset 11 and inputs after it.
    const std::optional<float> low =
        clip->inputs.size() >= 2 ? scalar(clip->inputs[1]) : floatAttributeOf(*clip, "min");
    const std::optional<float> high =
        clip->inputs.size() >= 3 ? scalar(clip->inputs[2]) : floatAttributeOf(*clip, "max");
    if (low != 0.0f || high != 6.0f) return false;
    size_t mulIndex = 0;
    Node* mul = soleReader(clip->outputs[0], &mulIndex);
    if (!mul || mul->op != "Mul" || !mul->domain.empty() ||
        otherInput(*mul, clip->outputs[0]) != x)
      return false;
    size_t divIndex = 0;
    Node* div = soleReader(mul->outputs[0], &divIndex);
    if (!div || div->op != "Div" || !div->domain.empty() || div->inputs.size() != 2 ||
        div->inputs[0] != mul->outputs[0] || scalar(div->inputs[1]) != 6.0f ||
        div->outputs.size() != 1)
      return false;
    // The Add is reused where it stands, so x is still produced before it, and it keeps its output
    // name for the Mul to read. HardSigmoid is clip(alpha * x + beta, 0, 1), and (x + 3) / 6 is x
    // / 6 + 0.5. For x = 1 the four nodes give 1 * 4 / 6 and the two give 1 * (1 / 6 + 0.5), both
    // about 0.667.
    add.op = "HardSigmoid";
    add.inputs = {x};
    add.attributes = {floatAttribute("alpha", 1.0f / 6.0f), floatAttribute("beta", 0.5f)};
    add.changed();
    mul->inputs = {x, add.outputs[0]};
    mul->outputs = div->outputs;
    mul->changed();
    clip->removed = true;
    div->removed = true;
    touched[i] = touched[clipIndex] = touched[mulIndex] = touched[divIndex] = true;
    ++changes.hardSwishes;
    return true;
  }

  // conv → x; x * HardSigmoid(x) → h; h * s: the scale goes into the Conv, and the sigmoid reads
  // the scaled x with its slope divided by s.
  bool scaleIntoSigmoid(size_t i)
  {
    Node& sigmoid = nodes[i];
    if (sigmoid.op != "HardSigmoid" || !sigmoid.domain.empty() || sigmoid.inputs.size() != 1 ||
        sigmoid.outputs.size() != 1)
      return false;
    const std::string x = sigmoid.inputs[0];
    const auto made = producer.find(x);
    // A Conv already rewritten this round has to wait for the next one.
    if (made == producer.end() || touched[made->second]) return false;
    Node* weights = nullptr;
    Node* bias = nullptr;
    if (!foldableConv(made->second, &weights, &bias)) return false;
    size_t mulIndex = 0;
    Node* mul = soleReader(sigmoid.outputs[0], &mulIndex);
    // The sigmoid and this Mul must be the only two uses of x, because any other reader would
    // receive the scaled values.
    if (!mul || mul->op != "Mul" || !mul->domain.empty() ||
        otherInput(*mul, sigmoid.outputs[0]) != x || uses(x) != 2 || mul->outputs.size() != 1)
      return false;
    size_t scaleIndex = 0;
    Node* scale = soleReader(mul->outputs[0], &scaleIndex);
    if (!scale || scale->op != "Mul" || !scale->domain.empty() || scale->outputs.size() != 1)
      return false;
    const std::optional<std::string> other = otherInput(*scale, mul->outputs[0]);
    const std::optional<float> s = other ? scalar(*other) : std::nullopt;
    // The slope is divided by s below, which zero would make infinite.
    if (!s || *s == 0.0f) return false;
    // These are the operator's own defaults, which hold when the node does not spell the
    // attributes out.
    const float alpha = floatAttributeOf(sigmoid, "alpha").value_or(0.2f);
    const float beta = floatAttributeOf(sigmoid, "beta").value_or(0.5f);
    scaleConv(weights, bias, *s);
    // The sigmoid's result is unchanged, since (alpha / s) * (s * x) is alpha * x: with s = 2 a
    // slope of 1/6 becomes 1/12 over an x twice as large. Only the factor x in the product carries
    // the scale, so s is applied once.
    sigmoid.attributes = {floatAttribute("alpha", alpha / *s), floatAttribute("beta", beta)};
    sigmoid.changed();
    mul->outputs = scale->outputs;
    mul->changed();
    scale->removed = true;
    touched[i] = touched[made->second] = touched[mulIndex] = touched[scaleIndex] = true;
    ++changes.scalesIntoSigmoid;
    return true;
  }

  // x + b read only by a Conv without padding: every output sums whole windows of the input, so
  // b adds b times the sum of each output channel's weights to its bias. (With padding the
  // windows at the edges would hold fewer shifted values.)
  bool offsetIntoNextConv(size_t i)
  {
    std::string x;
    const std::optional<float> offset = scalarAdd(nodes[i], &x);
    if (!offset) return false;
    size_t convIndex = 0;
    const std::string sum = nodes[i].outputs[0];
    Node* conv = soleReader(sum, &convIndex);
    Node* weights = nullptr;
    Node* bias = nullptr;
    if (!conv || !foldableConv(convIndex, &weights, &bias) || conv->inputs[0] != sum ||
        !unpadded(*conv))
      return false;
    // The weights are laid out output channel by output channel, so each channel owns one run of
    // perChannel values. This holds for grouped convolutions too, whose runs are just shorter.
    const size_t outChannels = size_t(weights->dims.front());
    const size_t perChannel = weights->values.size() / outChannels;
    std::vector<double> sums(outChannels, 0.0);
    for (size_t c = 0; c < outChannels; ++c) {
      for (size_t k = 0; k < perChannel; ++k) sums[c] += weights->values[c * perChannel + k];
    }
    // The sums are complete before this call because it may move the nodes and leave `weights` and
    // `conv` stale; from here on the Conv is reached by its index.
    bias = ensureBias(convIndex);
    // With an offset of 2 and a channel whose weights are 1, -0.5 and 3, the sum is 3.5 and that
    // channel's bias grows by 7.
    for (size_t c = 0; c < outChannels; ++c) bias->values[c] += float(double(*offset) * sums[c]);
    bias->changed();
    nodes[convIndex].inputs[0] = x;
    nodes[convIndex].changed();
    nodes[i].removed = true;
    touched[i] = touched[convIndex] = true;
    ++changes.offsetsIntoConv;
    return true;
  }

  // The channels of a Conv's output, followed through element-wise nodes; 0 when unknown.
  int64_t convChannels(const std::string& name, int depth = 0)
  {
    const auto it = producer.find(name);
    // The depth limit bounds the walk; an offset further from its Conv than that simply stays an
    // Add.
    if (it == producer.end() || depth > 4) return 0;
    const Node& n = nodes[it->second];
    if (!n.domain.empty()) return 0;
    if (n.op == "Conv" && n.inputs.size() >= 2) {
      const Node* w = floatConstant(n.inputs[1]);
      return w && !w->dims.empty() ? w->dims.front() : 0;
    }
    if (n.op != "Mul" && n.op != "Add" && n.op != "HardSigmoid") return 0;
    // The walk goes on through the first input that is not a float constant, so for x *
    // HardSigmoid(x) it follows x.
    for (const std::string& in : n.inputs) {
      if (!floatConstant(in)) return convChannels(in, depth + 1);
    }
    return 0;
  }

  // x + b on a Conv's output that stays (its reader pads): as a per-channel shift the runtime
  // keeps it in its blocked layout instead of converting the tensor out and back.
  bool offsetAsChannelShift(size_t i)
  {
    std::string x;
    const std::optional<float> offset = scalarAdd(nodes[i], &x);
    const int64_t channels = offset ? convChannels(x) : 0;
    if (channels < 1) return false;
    const std::string base = nodes[i].outputs[0] + "/shift_";
    std::vector<std::string> inputs{x};
    // The order is that of the operator's inputs after x. It computes scale * (x - mean) /
    // sqrt(var + epsilon) + bias, which with these values is x + b; epsilon is set to 0 below
    // because its default would shrink x slightly.
    for (const auto& [part, value] : {std::pair{"scale", 1.0f}, std::pair{"bias", *offset},
                                      std::pair{"mean", 0.0f}, std::pair{"var", 1.0f}}) {
      inputs.push_back(base + part);
      makeConstant(inputs.back(), channels, value);
    }
    // Taken only now, as each constant made above may have moved the nodes.
    Node& shift = nodes[i];
    shift.op = "BatchNormalization";
    shift.inputs = inputs;
    shift.attributes = {floatAttribute("epsilon", 0.0f)};
    shift.changed();
    touched[i] = true;
    ++changes.offsetsAsShift;
    return true;
  }

  // Answers true only when nothing suggests padding: an attribute that cannot be parsed counts as
  // padded, and one that is absent means none. An auto_pad other than NOTSET or VALID is refused,
  // since it may pad without any `pads` being given.
  static bool unpadded(const Node& conv)
  {
    std::vector<Field> fields;
    for (const std::string& a : conv.attributes) {
      if (!parseFields(a, &fields)) return false;
      std::string_view name;
      for (const Field& f : fields) {
        if (f.number == kAttrName) name = f.data;
      }
      // A second pass, because the attribute's name may be stored after its values.
      for (const Field& f : fields) {
        if (name == "auto_pad" && f.number == kAttrString && f.data != "NOTSET" &&
            f.data != "VALID")
          return false;
        if (name != "pads" || f.number != kAttrInts) continue;
        if (f.wire == kVarint && f.value != 0) return false;
        if (f.wire == kBytes) {
          std::string_view packed = f.data;
          uint64_t v = 0;
          while (!packed.empty()) {
            if (!readVarint(&packed, &v) || v != 0) return false;
          }
        }
      }
    }
    return true;
  }
};

}  // namespace

// Gives an empty array when the model cannot be parsed or has no graph, and then leaves *changes
// alone. `changes` may be null. A model in which nothing matched is still written out anew, with
// zero counts.
QByteArray simplifyModelGraph(const QByteArray& model, GraphChanges* changes)
{
  const std::string_view bytes(model.constData(), size_t(model.size()));
  std::vector<Field> modelFields;
  if (!parseFields(bytes, &modelFields)) return {};
  const Field* graphField = nullptr;
  for (const Field& f : modelFields) {
    // The pointer stays valid because modelFields is not altered again, and the writing loop below
    // compares addresses to tell which field to replace.
    if (f.number == kModelGraph && f.wire == kBytes) graphField = &f;
  }
  if (!graphField) return {};
  std::vector<Field> graphFields;
  if (!parseFields(graphField->data, &graphFields)) return {};

  Graph graph;
  for (const Field& f : graphFields) {
    if (f.number == kGraphNode) {
      Node n;
      if (f.wire != kBytes || !readNode(f.data, &n)) return {};
      graph.nodes.push_back(std::move(n));
    } else if (f.number == kGraphOutput && f.wire == kBytes) {
      std::vector<Field> info;
      if (!parseFields(f.data, &info)) return {};
      for (const Field& i : info) {
        // Field 1 of an output's description is its name. These names count as uses, which keeps
        // the rewrites from folding away a tensor the graph gives out.
        if (i.number == 1 && i.wire == kBytes) graph.graphOutputs.emplace_back(i.data);
      }
    }
  }
  graph.simplify();

  std::string graphBytes;
  bool nodesWritten = false;
  for (const Field& f : graphFields) {
    // Everything in the graph other than nodes, initializers included, is copied as it was read.
    // The nodes are all written where the first of them stood, and later node fields are skipped.
    if (f.number != kGraphNode) {
      graphBytes.append(f.whole);
    } else if (!nodesWritten) {
      // The nodes keep their order, and the constants made for folded biases lead them.
      for (const bool made : {true, false}) {
        // Nodes must come after whatever produces their inputs. The made constants read nothing,
        // so putting them first satisfies that wherever their readers are.
        for (const Node& n : graph.nodes) {
          if (!n.removed && n.made == made) writeNode(n, &graphBytes);
        }
      }
      nodesWritten = true;
    }
  }
  std::string out;
  out.reserve(model.size());
  for (const Field& f : modelFields) {
    if (&f == graphField)
      putBytes(&out, kModelGraph, graphBytes);
    else
      out.append(f.whole);
  }
  if (changes) *changes = graph.changes;
  return QByteArray(out.data(), qsizetype(out.size()));
}

}  // namespace dravik::ocr
