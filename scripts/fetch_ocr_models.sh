#!/usr/bin/env bash
# Fetches the OCR models (and ONNX Runtime) and links them at models/ocr/ in the checkout.
exec bash "$(dirname "${BASH_SOURCE[0]}")/setup.d/ocr.sh"
