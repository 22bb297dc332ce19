<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Control selection</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Please select your control:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Machine list is empty!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Manufacturer: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Location: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Name: %1 
Control: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Delete Machine</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Swipe back to cancel</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>Entry missing:
Please enter something
into the 'Name' field</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>Entry missing:
Please choose a control
from the box</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Machine saved</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Machine updated</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Error:
The machine could not be updated</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Error:
The machine could not be saved</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Please add your machine data:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Machine Data</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Name*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Control*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unit of measurement</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Choose a machine type</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Choose a control</translation>
    </message>
</context>
</TS>
