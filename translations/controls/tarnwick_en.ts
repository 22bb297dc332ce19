<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Only positive numbers</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>The minus sign only at the start</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Only digits and one decimal point</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Only one decimal point</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>At most 4 digits before the point</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>At most %1 digits after the point</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Only whole numbers</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Only digits</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Only numbers from 1 to %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>At most %1 digits</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Incomplete number</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Must be more than 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Must not be more than the radius</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Enter a negative number</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>The database is locked by another program</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>The database cannot be opened</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Swipe back to cancel</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>DataBase remove error</translation>
    </message>
</context>
</TS>
