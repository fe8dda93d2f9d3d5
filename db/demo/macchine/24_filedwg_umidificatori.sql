-- Demo catalogue: the blocks of the humidifiers' production drawing in the demo component
-- library (share/cad/demo_componenti.dxf, made by tools/make_cad_library.cpp): the evaporative
-- pack's recirculation pump from the side and from above, the spray nozzle and the spray
-- humidifier's pump. Drawn for this program, not a maker's parts.
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1101, 'POMPA_PE_L', 'demo_componenti.dxf', 'POMPA_PE_L', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1102, 'POMPA_PE_P', 'demo_componenti.dxf', 'POMPA_PE_P', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1103, 'ugelli', 'demo_componenti.dxf', 'ugelli', 'int');
INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES (1104, 'POMPAUGL', 'demo_componenti.dxf', 'POMPAUGL', 'int');
