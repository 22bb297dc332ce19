<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Seleção do comando</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Selecione o seu comando:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





A lista de máquinas está vazia!</translation>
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
Localização: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nome: %1 
Comando: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Eliminar máquina</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Deslize de volta para cancelar</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>Dado em falta:
Introduza algo
no campo 'Nome'</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>Dado em falta:
Escolha um comando
da lista</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Máquina guardada</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Máquina atualizada</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Erro:
Não foi possível atualizar a máquina</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Erro:
Não foi possível guardar a máquina</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Introduza os dados da sua máquina:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Dados da máquina</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nome*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Comando*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidade de medida</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Escolha um tipo de máquina</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Escolha um comando</translation>
    </message>
</context>
</TS>
