#pragma once
// Conversions by decimal factors. The names keep the words of the framework's converters with single
// underscores between them.
namespace vandrel {

class UnitConverter final {
 public:
  static double convert_Seconds_To_Milliseconds(double seconds) { return seconds * 1000; }
  static double convert_Bytes_To_Kilobytes(double bytes) { return bytes * 0.001; }
  static double convert_Bytes_To_Megabytes(double bytes) { return bytes * 0.000001; }
  static double convert_Kilobytes_To_Bytes(double kilobytes) { return kilobytes * 1000; }
  static double convert_Kilobytes_To_Megabyte(double kilobytes) { return kilobytes * 0.001; }
};

}  // namespace vandrel
