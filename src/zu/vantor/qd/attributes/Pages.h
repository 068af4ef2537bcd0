/*
 * Ties the name of each field to the attribute that holds it and to the type that decides how its
 * text is parsed and formatted. Fields in one array are converted as a group, in array order. Each
 * page also has a title, which is reported apart from the fields, often by a switch of its own, so
 * a page can have fields in the result without being listed.
 */
#pragma once

#include "zu/vantor/qd/attributes/Field.h"

// The pages on which the host edits a variable, with their fields, for both directions of the conversion. A field that
// is only a name here takes more than one attribute, or a choice, to convert. Alarms are in AlarmAttributes.cpp.

namespace zu::vantor::qd::pages {

using Id = AttributeId;
using Code = AttributeEnumValue;

// On no page.
inline constexpr Field version{"Version", Id::Version, FieldType::Number};
// Name and type are not read from the set: the name is the last segment of the variable's URL, and
// the type is always given as `networkVariable`.
inline constexpr const char* variableName = "Name";
inline constexpr const char* variableType = "Type";
inline constexpr const char* networkVariable = "Network";

namespace initialValue {
// Listed only if the `Initialize` attribute holds the code `InitialValue`; the value itself is
// shown whenever it is there.
inline constexpr const char* title = "Initial Value";
// Only a name, because the format follows from the kind of the value, not from a fixed field type.
inline constexpr const char* value = "Initial Value:Value";
} // namespace initialValue

namespace logging {
// Listed only if `LoggingEnabled` is true, though the fields are shown for any stored logging
// dictionary.
inline constexpr const char* title = "Logging";
inline constexpr Field switches[] = {
    {"Logging:LogEvents", Id::LogEvents, FieldType::Boolean},
    {"Logging:LogData", Id::LogData, FieldType::Boolean},
};
// If only the deadband is there, the resolution is shown with it.
inline constexpr Field ofNumbers[] = {
    {"Logging:ValueRes", Id::NumericResolution, FieldType::Number},
    {"Logging:Deadband", Id::LoggingDeadband, FieldType::Number},
};
inline constexpr const char* format = "Logging:LogFormat";
// A stored code without a row here makes reading raise `InvalidArgument2`.
inline constexpr Choice formats[] = {
    {"String", Code::Ansi},
    {"HOX 7.1 Text", Code::Unicode},
    {"HOX 7.1 Blob", Code::Blob},
};
} // namespace logging

namespace security {
// Listed whenever the set has the security attribute; the ACL itself comes from the caller's
// callback.
inline constexpr const char* title = "Security";
/// In Base64.
inline constexpr const char* acl = "Security:__hidden__ACL";
} // namespace security

namespace network {
// Listed for every variable, without a switch.
inline constexpr const char* title = "Network";
inline constexpr Field onScan{"Network:OnScan", Id::OnScan, FieldType::Boolean};
// Where the set has no such switch, it is shown as on if a buffer size or a limit was found.
inline constexpr const char* useBuffering = "Network:UseBuffering";
// If absent, it may be worked out from the stored limits: for a number of 8 bytes with only a
// limit of 80 bytes, it is 10.
inline constexpr Field bufferSize{"Network:BuffSize", Id::BufferSize, FieldType::Count};
// For strings it can also come from the limits: 240 bytes for 10 values, less 4 bytes for the
// serialized prototype, give 20.
inline constexpr Field elementSize{"Network:ElemSize", Id::ElementSize, FieldType::Count};
inline constexpr Field pointsPerWaveform{"Network:PointsPerWaveform", Id::PointsPerWaveform, FieldType::Count};
// True only if the source type is `QMB` and the source is not empty.
inline constexpr const char* useBinding = "Network:UseBinding";
// Derived on reading from whether a project path is there.
inline constexpr const char* projectBinding = "Network:ProjectBinding";
inline constexpr Field projectPath{"Network:ProjectPath", Id::ProjectPath, FieldType::AnsiText};
// Shown as a network path, resolved against the variable's parent, since the stored source may be
// relative.
inline constexpr const char* url = "Network:URL";
inline constexpr const char* accessType = "Network:AccessType";
// Named apart from the array because it is also the text shown when no access code matches.
inline constexpr Choice readWrite{"read/write", Code::InputOutput};
inline constexpr Choice accessTypes[] = {{"read only", Code::InputOnly}, {"write only", Code::OutputOnly}, readWrite};
inline constexpr const char* connectionType = "Network:ConnectionType";
inline constexpr Choice upFront{"UpFront", Code::UpFront};
inline constexpr Field singleWriter{"Network:SingleWriter", Id::SingleWriter, FieldType::Boolean};
} // namespace network

namespace alarming {
inline constexpr const char* title = "Alarming";
inline constexpr Field eventOnDataChange{"Alarming:EventOnDataChange", Id::EventOnDataChange, FieldType::Boolean};
inline constexpr Field eventOnUserInputOnly{"Alarming:EventOnUserInputOnly", Id::EventOnUserInputOnly,
                                            FieldType::Boolean};
/// The second is stored only together with the first.
inline constexpr Field events[] = {eventOnDataChange, eventOnUserInputOnly};
} // namespace alarming

namespace scaling {
inline constexpr const char* title = "Scaling";
inline constexpr const char* type = "Scaling:Type";
// On reading, only this code gives "Linear"; any other is shown as "Square Root".
inline constexpr Choice linear{"Linear", Code::Linear};
inline constexpr Choice squareRoot{"Square Root", Code::SquareRoot};
inline constexpr Choice numericTypes[] = {linear, squareRoot};
// These types are not stored: the first two follow from the data type.
inline constexpr const char* bitwiseType = "Bitwise";
// Shown for a Boolean prototype whose page has `invert`, whereas "Bitwise" needs a bit field and
// at least one of the two masks.
inline constexpr const char* invertType = "Invert";
inline constexpr const char* customType = "Custom";
// These apply to variables scaled as numbers, which is why the Boolean `Coerce` is among them. All
// are shown once one of them, the scaling type or a unit is there.
inline constexpr Field ofNumbers[] = {
    {"Scaling:RawMin", Id::RawMin, FieldType::Number},
    {"Scaling:RawMax", Id::RawMax, FieldType::Number},
    {"Scaling:EngMin", Id::EngineeringMin, FieldType::Number},
    {"Scaling:EngMax", Id::EngineeringMax, FieldType::Number},
    {"Scaling:Coerce", Id::Coerce, FieldType::Boolean},
};
// Shown as a pair when either mask is there.
inline constexpr Field ofBitFields[] = {
    {"Scaling:InvertMask", Id::ScalingInvertMask, FieldType::Mask},
    {"Scaling:SelectMask", Id::ScalingSelectMask, FieldType::Mask},
};
inline constexpr Field invert{"Scaling:Invert", Id::Invert, FieldType::Boolean};
/// Stored beside the page's dictionary, not in it.
inline constexpr Field unit{"Scaling:EngUnit", Id::Units, FieldType::AnsiText};
} // namespace scaling

namespace realTime {
inline constexpr const char* title = "Real-Time Features";
// As plain text, what the host gives is stored unparsed. Each field is shown only if present,
// without the others.
inline constexpr Field fields[] = {
    {"Real-Time Features:UseBuffering", Id::RealTimeUseBuffering, FieldType::AnsiText},
    {"Real-Time Features:BufferLength", Id::RealTimeBufferLength, FieldType::AnsiText},
    {"Real-Time Features:ArrayLength", Id::RealTimeArrayLength, FieldType::AnsiText},
    {"Real-Time Features:DatapointsInWaveform", Id::RealTimeDatapointsInWaveform, FieldType::AnsiText},
};
} // namespace realTime

namespace description {
// Listed exactly when the description attribute is there.
inline constexpr const char* title = "Description";
inline constexpr Field text{"Description:Description", Id::VariableDescription, FieldType::AnsiText};
} // namespace description

namespace updateDeadband {
// Follows its own switch, or without one, whether either deadband is there.
inline constexpr const char* title = "Update Deadband";
inline constexpr Field source{"Update Deadband:Source Deadband", Id::HardwareUpdateDeadband, FieldType::Number};
inline constexpr Field user{"Update Deadband:User Deadband", Id::ClientUpdateDeadband, FieldType::Number};
} // namespace updateDeadband

} // namespace zu::vantor::qd::pages
