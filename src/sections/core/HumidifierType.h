#pragma once
// The humidifier types of a steam humidifier section (kind 17): the values of its accessory 78.
// Shared by the steam section, its views and the coil sections that look at a humidifier behind
// them (a high-pressure atomiser does not form one block with the coil before it).
namespace HumidifierType
{
constexpr int kAccessory = 78;
constexpr int kPrepared = 209;        // prepared for humidification only
constexpr int kMainsSteam = 210;      // steam from the mains, lances only
constexpr int kProducer = 306;        // steam producer with distributor
constexpr int kCompressedAir = 558;   // compressed-air or mains-water atomiser
constexpr int kHighPressure = 606;    // high-pressure water atomiser
} // namespace HumidifierType
