<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Selección del control</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Seleccione su control:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





¡La lista de máquinas está vacía!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Fabricante: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Ubicación: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nombre: %1 
Control: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Eliminar máquina</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Deslice hacia atrás para cancelar</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>Falta un dato:
Introduzca algo
en el campo 'Nombre'</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>Falta un dato:
Elija un control
de la lista</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Máquina guardada</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Máquina actualizada</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Error:
No se pudo actualizar la máquina</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Error:
No se pudo guardar la máquina</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Introduzca los datos de su máquina:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Datos de la máquina</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nombre*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Control*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Elija un tipo de máquina</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Elija un control</translation>
    </message>
</context>
</TS>
