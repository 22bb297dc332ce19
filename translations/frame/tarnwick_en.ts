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
        <translation type="vanished">Swipe back to cancel</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Not possible!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Macro call</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Favorite removed</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Favorite saved</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Please select a control first!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>There is no macro call for this tool.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Entry found in database.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>You haven&apos;t selected a default control in settings!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>DataBase insert error</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>DataBase remove error</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Favorite %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Saved in inch</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Saved in mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Input incorrect:
Corner radius must not be
greater than radius</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Please enter your tool data:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Entry missing: Please enter something into the &apos;Name&apos; field</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Entry missing: Please choose a control from the box</translation>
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
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Optional, you can enter your tool offset numbers:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Please enter your tool offset numbers:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Tool offset numbers:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Tool offset length:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Tool offset radius:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Optional: Tool offset number</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Tool offset length: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Tool offset radius: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Enter H or D</translation>
    </message>
</context>
</TS>
