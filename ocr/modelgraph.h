#pragma once

#include <QByteArray>

namespace dravik::ocr {

// What simplifyModelGraph changed.
struct GraphChanges {
  int foldedIntoConv = 0;  // scalar Mul/Add nodes folded into the weights of the Conv before them
  int hardSwishes = 0;     // Add-Clip-Mul-Div chains turned into HardSigmoid and Mul
  int scalesIntoSigmoid = 0;  // scalar Muls after a HardSwish moved into the Conv and the sigmoid
  int offsetsIntoConv = 0;    // scalar Adds before an unpadded Conv folded into its bias
  int offsetsAsShift = 0;     // other scalar Adds on a Conv's output made per-channel shifts
};

// The OCR models come from a converter that spells every activation out as a chain of small
// element-wise nodes (HardSwish as Add, Clip, Mul and Div, each followed by a learnt scale and
// offset), and ONNX Runtime fuses none of them: on one core they cost as much as the
// convolutions. This rewrites an ONNX model (a serialised ModelProto) with those chains folded,
// computing the same function up to float rounding. Returns an empty array when the model is not
// one it can read (then it is used as it is).
QByteArray simplifyModelGraph(const QByteArray& model, GraphChanges* changes = nullptr);

}  // namespace dravik::ocr
