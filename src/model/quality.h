#pragma once

namespace toepoke {

enum class QualityLevel { NONE, VERY_LOW, LOW, MEDIUM, HIGH, VERY_HIGH, ULTRA };

/// Who chose the quality level: the device table, remote configuration, the console or a test group.
enum class QualitySource { SCRIPT, SKALDORN, DEV_SET, CONTROL_GROUP };

}  // namespace toepoke
