#pragma once

#include <cstdint>

// The numbers in which a monad's attributes are stored.

namespace zu::vantor {

/// The keys of an attribute set and of the dictionaries inside it.
enum class AttributeId : std::int32_t {
    Version = 10,

    // In an alarm entry.
    Enabled = 30,

    // What the host keeps for itself.
    BufferSize = 50,
    ElementSize = 51,
    PointsPerWaveform = 52,
    /// A dictionary of the next four, which are texts.
    RealTime = 53,
    RealTimeUseBuffering = 54,
    RealTimeBufferLength = 55,
    RealTimeArrayLength = 56,
    RealTimeDatapointsInWaveform = 57,
    /// In an alarm entry.
    AlarmKind = 58,
    /// An empty dictionary, which marks that the security page was given.
    Security = 59,
    ProjectPath = 60,
    TypeDescriptor = 61,
    VariableDescription = 62,

    // The variable.
    SourceType = 100,
    QMBSource = 101,
    AccessType = 102,
    ConnectionType = 103,
    /// An empty value of the variable's data type.
    Prototype = 104,
    OnScan = 105,
    HardwareUpdateDeadband = 106,
    ClientUpdateDeadband = 107,
    Initialize = 108,
    InitialValue = 109,
    Units = 110,
    Scaling = 111,
    Logging = 112,
    BufferValueLimit = 113,
    BufferSizeLimit = 114,
    SingleWriter = 115,
    UseBuffering = 116,
    UpdateDeadbandEnabled = 117,

    // Alarms and events. 201 to 211 lie in an alarm entry.
    AlarmsEnabled = 200,
    AlarmType = 201,
    Level = 202,
    AlarmDeadband = 203,
    NumericAlarmType = 204,
    AlarmState = 205,
    AlarmOnAll = 206,
    AlarmInvertMask = 207,
    AlarmSelectMask = 208,
    ROCChange = 209,
    /// In seconds.
    ROCTime = 210,
    CustomVI = 211,
    EventOnDataChange = 212,
    EventOnUserInputOnly = 213,

    // In `Scaling`.
    ScalingEnabled = 300,
    NumericScalingType = 301,
    RawMin = 302,
    RawMax = 303,
    EngineeringMin = 304,
    EngineeringMax = 305,
    Coerce = 306,
    Invert = 307,
    ScalingInvertMask = 308,
    ScalingSelectMask = 309,

    // In `Logging`.
    LoggingEnabled = 400,
    LogData = 401,
    LogEvents = 402,
    LoggingDeadband = 403,
    NumericResolution = 404,
    TimeResolution = 405,
    StringType = 406,

    // `Alarms` holds one alarm entry for each alarm kind, keyed by its code. The rest lie in such an entry.
    Alarms = 10000,
    DisplayName = 10001,
    Priority = 10002,
    Log = 10003,
    Description = 10004,
    Area = 10005,
    AckType = 10006,
};

/// The values of the enumerated attributes.
enum class AttributeEnumValue : std::int32_t {
    // The alarm kinds. `Status` and `Custom` are also alarm types, and `ROC` a numeric alarm type.
    HiHi = 20001,
    Hi = 20002,
    Lo = 20003,
    LoLo = 20004,
    BitArray = 20005,
    Boolean = 20006,
    Status = 20007,
    ROC = 20008,
    Custom = 20009,

    // Of `Initialize`.
    InitialValue = 20010,
    State = 20011,
    Uninitialized = 20012,

    // Of `AlarmType`.
    BuiltIn = 20013,

    // Of `NumericAlarmType`.
    AboveLevel = 20014,
    BelowLevel = 20015,

    // Of `NumericScalingType`.
    Linear = 20016,
    SquareRoot = 20017,

    // Of `AckType`.
    Auto = 20018,
    User = 20019,
    EachOccurrence = 20020,

    // Of `SourceType`.
    Memory = 20021,
    QMB = 20022,

    // Of `AccessType`.
    InputOnly = 20023,
    OutputOnly = 20024,
    InputOutput = 20025,

    // Of `ConnectionType`.
    OnDemand = 20026,
    UpFront = 20027,

    // Of `StringType`.
    Ansi = 20028,
    Unicode = 20029,
    Blob = 20030,
};

} // namespace zu::vantor
